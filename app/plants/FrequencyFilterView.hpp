#pragma once

#include <optional>

#include "app/model/CareFrequency.hpp"
#include "platform/ui/Binding.hpp"
#include "platform/ui/Haptics.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// "All" and one pill per care frequency. A pill selects its frequency, again if already selected;
// only "All" (or the growth rings) clears the filter.
struct FrequencyFilterView {
  platform::ui::Binding<std::optional<CareFrequency>> selectedFrequency;
  platform::ui::Haptics& haptics;

  platform::ui::View body() const;
};

}  // namespace verdeo
