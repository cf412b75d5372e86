#pragma once

#include "app/model/Plant.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The detail page's card of four facts: species, location, date acquired (a date) and last care
// (a date and a time), in the user's locale and calendar.
struct PlantDetailsSection {
  const Plant& plant;
  const platform::Calendar& calendar;

  platform::ui::View body() const;
};

}  // namespace verdeo
