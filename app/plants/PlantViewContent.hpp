#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/growth/GrowthRingsView.hpp"
#include "app/model/CareFrequency.hpp"
#include "app/model/Plant.hpp"
#include "app/plants/PlantCard.hpp"
#include "app/plants/PlantsRoute.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "app/shell/base/BackgroundView.hpp"
#include "platform/ui/Binding.hpp"
#include "platform/ui/NavigationStack.hpp"
#include "platform/ui/RowViews.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The plants tab's page: the rings, the filter pills and the cards, scrolling over the backdrop.
// The backdrop and the rings keep state of their own and live in the tab's screen.
struct PlantViewContent {
  const std::vector<std::shared_ptr<Plant>>& plants;  // already filtered
  platform::ui::Binding<std::optional<CareFrequency>> selectedFrequency;
  platform::ui::Navigator<PlantsRoute> navigationPath;
  const BackgroundView& background;
  const GrowthRingsView& rings;
  const platform::ui::RowViews<PlantCard::Inputs>& cards;
  const AppEnvironment& environment;

  platform::ui::View body() const;
};

}  // namespace verdeo
