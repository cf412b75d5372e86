/*
 * Lays out and drives the care calendar's month grid. monthCells turns any moment in a month into
 * Sunday-first slots of day starts. body renders those slots as day buttons, looking up each day's
 * start in the due-day map for its marker count, under a header whose pager buttons call
 * changeMonth. currentMonth and the selection binding are the shared state: paging changes only
 * currentMonth, a day tap changes only the selection, and onAppear copies the selection into
 * currentMonth.
 */
#include "app/care/CustomCalendarView.hpp"

#include <string>

#include "app/care/CalendarDayView.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;
using platform::Date;

std::vector<std::optional<Date>> monthCells(Date currentMonth, const platform::Calendar& calendar) {
  const auto first = calendar.startOfMonth(currentMonth);
  if (!first) return {};
  // The weekday is 1 for Sunday, as the tests check against column + 1, so w - 1 is the number of
  // leading blanks; a month starting on a Thursday (w = 5) puts its 1st in slot 4.
  const int w = calendar.weekday(*first);
  // If the month's length cannot be found, 30 days are assumed; any day whose date cannot be added
  // is left blank.
  const int n = calendar.daysInMonth(*first).value_or(30);
  std::vector<std::optional<Date>> slots(42);
  int last = -1;
  for (int d = 1; d <= n; ++d) {
    const int slot = (w - 1) + (d - 1);
    // 42 slots make six weeks; a day that would land past them is dropped rather than written out
    // of range.
    if (slot > 41) continue;
    if (auto date = calendar.addingDays(d - 1, *first)) {
      slots[std::size_t(slot)] = *date;
      last = slot;
    }
  }
  // Trims to whole weeks through the last filled slot. A last slot of 35 (31 days from a Saturday)
  // keeps 35 - 0 + 7 = 42 slots, and a last slot of 27 keeps 27 - 6 + 7 = 28. With no day filled,
  // five blank weeks remain.
  slots.resize(last < 0 ? 35 : std::size_t(last - last % 7 + 7));
  return slots;
}

CustomCalendarView::CustomCalendarView(const AppEnvironment& environment,
                                       Binding<Date> selectedDate)
    : currentMonth(environment.clock.now()),
      env_(environment),
      selectedDate_(std::move(selectedDate)) {}

void CustomCalendarView::changeMonth(int by) {
  env_.withAnimation(Animation::standard(), [&] {
    if (auto month = env_.calendar().addingMonths(by, currentMonth)) currentMonth = *month;
  });
}

void CustomCalendarView::select(Date day) {
  env_.withAnimation(Animation::easeInOut(0.25), [&] {
    // Tapping the day that is already selected writes nothing to the binding, so a repeated tap
    // causes no change and no animation.
    if (!env_.calendar().isSameDay(day, selectedDate_.get())) selectedDate_.set(day);
  });
}

View CustomCalendarView::header() const {
  auto pager = [this](const char* symbol, int by, const char* label) {
    return Button(Symbol(symbol)
                      .foregroundColor(colorFromHex(palette::brandGreen))
                      .frame({.width = 44, .height = 44}),
                  action(this, [by](CustomCalendarView& s) { s.changeMonth(by); }))
        .buttonStyle(ButtonStyle::plain)
        .accessibilityLabel(label);
  };
  return HStack({
      pager("chevron.left", -1, "Previous month"),
      Spacer(),
      Text(
          platform::DateFormatter::sharedPattern("MMMM yyyy", env_.calendar()).format(currentMonth))
          .font(Font::title3.bold())
          .foregroundColor(Color::white),
      Spacer(),
      pager("chevron.right", 1, "Next month"),
  });
}

View CustomCalendarView::body(const DueDayMap& plantsByDate) const {
  const platform::Calendar& calendar = env_.calendar();
  const Date now = env_.clock.now();
  const Date selected = selectedDate_.get();
  const auto& dayName = platform::DateFormatter::sharedPattern("EEEE, MMMM d, yyyy", calendar);

  std::vector<View> weekdays;
  for (const char* day : days)
    weekdays.push_back(Text(day)
                           .font(Font::caption.bold())
                           .foregroundColor(Color::gray)
                           .frame({.maxWidth = infinity}));

  const auto slots = monthCells(currentMonth, calendar);
  std::vector<View> cells;
  cells.reserve(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) {
      cells.push_back(EmptyView().frame({.height = 48}));
      continue;
    }
    const Date date = *slots[i];
    // The map is keyed by day starts, so the cell's date is normalised before the lookup; a day
    // with no entry counts 0 and gets no marker.
    const auto due = plantsByDate.find(calendar.startOfDay(date));
    const int count = due == plantsByDate.end() ? 0 : int(due->second.size());
    const CalendarDayView day{date,
                              calendar.isSameDay(date, now),
                              calendar.isSameDay(date, selected),
                              count > 0,
                              count,
                              calendar};
    // Each button's action captures its own date. Its accessibility label is the full written
    // date, which is how the calendar tests find a day's cell.
    cells.push_back(
        Button(day.body(), action(this, [date](CustomCalendarView& s) { s.select(date); }))
            .buttonStyle(ButtonStyle::plain)
            .accessibilityLabel(dayName.format(date)));
  }

  return VStack({.spacing = 20},
                {
                    header(),
                    HStack({.spacing = 0}, std::move(weekdays)),
                    LazyVGrid(columns, {.spacing = 8}, std::move(cells)),
                })
      .padding(EdgeInsets{8, 0, 8, 0})
      // The month follows the selection once, when the grid first shows; only paging moves it
      // afterwards.
      .onAppear(
          action(this, [](CustomCalendarView& s) { s.currentMonth = s.selectedDate_.get(); }));
}

}  // namespace verdeo
