#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/model/CareSchedule.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/ui/Binding.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The slots of a month grid laid out Sunday first: the month's days (day starts) in their
// weekday columns, blanks before the 1st and after the last day, and only the weeks that hold a
// day of the month (4, 5 or 6 rows of 7). Empty when the month's first day cannot be formed.
std::vector<std::optional<platform::Date>> monthCells(platform::Date currentMonth,
                                                      const platform::Calendar& calendar);

// The calendar card's month grid: the month title between the paging buttons, the weekday row and
// a cell per day with the due-day markers. Paging moves only the month shown; tapping a day
// selects it and never moves the month.
class CustomCalendarView {
 public:
  CustomCalendarView(const AppEnvironment& environment,
                     platform::ui::Binding<platform::Date> selectedDate);
  CustomCalendarView(const CustomCalendarView&) = delete;
  CustomCalendarView& operator=(const CustomCalendarView&) = delete;

  // A moment inside the month shown.
  platform::Date currentMonth;
  const std::vector<platform::ui::GridItem> columns =
      std::vector<platform::ui::GridItem>(7, platform::ui::GridItem::flexible(10));
  static constexpr std::array<const char*, 7> days = {"Sun", "Mon", "Tue", "Wed",
                                                      "Thu", "Fri", "Sat"};

  // `plantsByDate`: day start → the plants due that day (the due-day map).
  platform::ui::View body(const DueDayMap& plantsByDate) const;

  // One month forward (+1) or back (-1); nothing changes when the month cannot be added.
  void changeMonth(int by);

 private:
  platform::ui::View header() const;
  void select(platform::Date day);

  const AppEnvironment& env_;
  platform::ui::Binding<platform::Date> selectedDate_;
};

}  // namespace verdeo
