#pragma once

#include "app/model/Plant.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// One plant due on the calendar's selected day: its name and frequency. Read-only; a tap does
// nothing.
struct CareTaskRow {
  const Plant& plant;

  platform::ui::View body() const;
};

}  // namespace verdeo
