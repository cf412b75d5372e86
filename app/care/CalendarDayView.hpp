#pragma once

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// One day of the calendar's month grid: the day of the month in a circle (filled when selected,
// outlined when today), and below it a dot with the number of due plants when there are two or
// more. Every cell is 48 high, with care or without.
struct CalendarDayView {
  platform::Date date;  // the day's start
  bool isToday = false;
  bool isSelected = false;
  bool hasCare = false;
  int careCount = 0;
  const platform::Calendar& calendar;

  platform::ui::View body() const;
};

}  // namespace verdeo
