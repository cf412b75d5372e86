#include "app/care/CustomCalendarView.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Calendar.hpp"
#include "platform/testing/ScopedTimeZone.hpp"

namespace verdeo {
namespace {

using platform::Calendar;

// Month grids in two zones, each month holding or bordering a DST change of one of them.
TEST(MonthCells, HoldOnlyTheWeeksOfTheMonthSundayFirst) {
  struct Case {
    int year, month;
    int leadingBlanks, days, rows;
  };
  const Case cases[] = {
      {2026, 2, 0, 28, 4},   // 28-day February starting on a Sunday
      {2026, 3, 0, 31, 5},   // starts on a Sunday; DST begins in both zones
      {2026, 8, 6, 31, 6},   // 31 days starting on a Saturday
      {2026, 10, 4, 31, 5},  // Europe's DST ends on the 25th
      {2026, 11, 0, 30, 5},  // New York's DST ends on Sunday the 1st
      {2024, 2, 4, 29, 5},   // leap February starting on a Thursday
  };
  for (const char* zone : {"Europe/Rome", "America/New_York"}) {
    platform::testing::ScopedTimeZone pinned(zone);
    const Calendar calendar = Calendar::current();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(zone) + " " + std::to_string(c.year) + "-" +
                   std::to_string(c.month));
      // Any moment inside the month will do: the 15th late in the evening.
      const auto inside =
          calendar.date({.year = c.year, .month = c.month, .day = 15, .hour = 23, .minute = 10});
      const auto cells = monthCells(*inside, calendar);
      ASSERT_EQ(cells.size(), std::size_t(c.rows * 7));
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const int day = int(i) - c.leadingBlanks + 1;
        if (day < 1 || day > c.days) {
          EXPECT_FALSE(cells[i]) << "slot " << i;
          continue;
        }
        ASSERT_TRUE(cells[i]) << "slot " << i;
        const auto parts = calendar.components(*cells[i]);
        EXPECT_EQ(parts.month, c.month);
        EXPECT_EQ(parts.day, day);
        EXPECT_EQ(*cells[i], calendar.startOfDay(*cells[i])) << "day " << day;
        EXPECT_EQ(calendar.weekday(*cells[i]), int(i % 7) + 1);
      }
    }
  }
}

}  // namespace
}  // namespace verdeo
