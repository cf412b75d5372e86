#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/growth/PlantIconView.hpp"
#include "app/model/CareFrequency.hpp"
#include "app/model/Plant.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/store/LiveQuery.hpp"
#include "platform/ui/Binding.hpp"
#include "platform/ui/RowViews.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// Every plant as a leaf on one of three rings by care frequency: daily inside, weekly in the
// middle, monthly outside, each ring's plants in name order. Tapping a ring selects its frequency,
// or clears the selection when it is the selected one; the selection is the plant list's filter.
class GrowthRingsView {
 public:
  GrowthRingsView(const AppEnvironment& environment,
                  platform::ui::Binding<std::optional<CareFrequency>> selectedFrequency);
  GrowthRingsView(const GrowthRingsView&) = delete;
  GrowthRingsView& operator=(const GrowthRingsView&) = delete;

  platform::ui::View body() const;

  // All plants by name, kept current by the store.
  const std::vector<std::shared_ptr<Plant>>& plants() const { return plants_.results(); }
  // The plants of one ring, in name order.
  std::vector<std::shared_ptr<Plant>> plants(CareFrequency frequency) const;

  void tapRing(CareFrequency frequency);

 private:
  platform::ui::View ring(CareFrequency frequency,
                          const std::vector<std::shared_ptr<Plant>>& plants) const;

  const AppEnvironment& env_;
  platform::store::LiveQuery<Plant> plants_;
  platform::ui::Binding<std::optional<CareFrequency>> selectedFrequency_;
  platform::ui::RowViews<PlantIconView> icons_;
};

}  // namespace verdeo
