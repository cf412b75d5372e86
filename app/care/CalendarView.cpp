/*
 * Builds the calendar page: a month grid with care markers, a legend, and the plants due on the
 * selected day. `calendar_` writes the chosen day into the public `selectedDate` through a
 * binding. Each `body` call then recomputes the markers from the current moment and the due list
 * from `selectedDate`. Rows are keyed by plant id and use `CareTaskRow`, which has no done action.
 */
#include "app/care/CalendarView.hpp"

#include <string>

#include "app/care/CareTaskRow.hpp"
#include "app/model/CareSchedule.hpp"
#include "app/model/PlantStore.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;
using platform::Date;

// `this->selectedDate` names the member, not the constructor parameter of the same name. Binding
// the parameter would tie the grid to an argument that is gone after construction.
CalendarView::CalendarView(const AppEnvironment& environment, Date selectedDate)
    : selectedDate(selectedDate),
      env_(environment),
      plants_(queryAllPlants(environment.modelContext)),
      calendar_(environment, binding(this->selectedDate)) {}

// Works like the Activities list but on `selectedDate`: the selected day's start, the same
// horizon, store order kept.
std::vector<std::shared_ptr<Plant>> CalendarView::duePlants() const {
  const platform::Calendar& calendar = env_.calendar();
  const Date dayStart = calendar.startOfDay(selectedDate);
  std::vector<std::shared_ptr<Plant>> due;
  for (const auto& plant : plants())
    if (isDue(*plant, dayStart, kListMonthHorizon, calendar)) due.push_back(plant);
  return due;
}

// The count on the right is the due list's size for the selected day, not a total for the month.
View CalendarView::legend(std::size_t dueCount) const {
  return HStack(
             {
                 HStack(
                     {.spacing = 6},
                     {
                         Symbol("circle.fill")
                             .font(Font::system(8))
                             .foregroundColor(colorFromHex(palette::brandGreen)),
                         Text("Plants need care").font(Font::caption).foregroundColor(Color::gray),
                     }),
                 Spacer(),
                 // No singular form: "1 plants".
                 Text(std::to_string(dueCount) + " plants")
                     .font(Font::caption)
                     .foregroundColor(colorFromHex(palette::brandGreen)),
             })
      .padding(EdgeInsets{12, 20, 12, 20});
}

// With nothing due, the selected day is shown as a medium-style date without a time inside a
// 220-high card.
View CalendarView::selectedDaySection(const std::vector<std::shared_ptr<Plant>>& due) const {
  if (due.empty()) {
    const std::string day =
        platform::DateFormatter::styles(platform::DateFormatStyle::mediumStyle,
                                        platform::DateFormatStyle::none, env_.calendar())
            .format(selectedDate);
    return VStack({
                      Symbol("calendar.badge.checkmark")
                          .font(Font::system(50))
                          .foregroundColor(colorFromHex(palette::brandGreen).opacity(0.8))
                          .padding(EdgeInsets{0, 0, 8, 0}),
                      Text("No plants care")
                          .font(Font::system(24, FontWeight::bold))
                          .foregroundColor(Color::white),
                      Text("You have no plants on " + day)
                          .font(Font::system(16))
                          .foregroundColor(Color::gray)
                          .multilineTextAlignment(TextAlignment::center)
                          .padding(EdgeInsets{0, 32, 0, 32}),
                  })
        .frame({.height = 220, .maxWidth = infinity})
        .background(colorFromHex(palette::cardSurface).opacity(0.8))
        .clipShape(Shape::roundedRect(20, CornerStyle::continuous));
  }
  // One `CareTaskRow` per due plant, keyed by plant id, in the due list's order.
  return VStack({.spacing = 12}, {ForEach(
                                     due, [](const auto& plant) { return plant->id().string(); },
                                     [this](const std::shared_ptr<Plant>& plant) {
                                       const CareTaskRow row{*plant};
                                       return rows_(plant->id().string(), row.inputs(),
                                                    [&] { return row.body(); });
                                     })})
      .padding(EdgeInsets{8, 0, 8, 0})
      .background(colorFromHex(palette::cardSurface))
      .clipShape(Shape::roundedRect(20, CornerStyle::continuous));
}

View CalendarView::body() const {
  const platform::Calendar& calendar = env_.calendar();
  // Markers look 25 months ahead for monthly plants, the day's list 13: a marked day can list
  // nothing for a plant last cared for more than 13 months ago.
  const DueDayMap plantsByDate = dueDayMap(plants(), env_.clock.now(), calendar);
  const auto due = duePlants();
  return ScrollView(
             VStack({.spacing = 12},
                    {
                        VStack({.spacing = 0},
                               {
                                   calendar_.body(plantsByDate).padding(EdgeInsets{8, 16, 8, 16}),
                                   Divider()
                                       .foregroundColor(Color::gray.opacity(0.3))
                                       .padding(Edge::horizontal, 16),
                                   legend(due.size()),
                               })
                            .background(colorFromHex(palette::cardSurface))
                            .clipShape(Shape::roundedRect(20, CornerStyle::continuous)),
                        selectedDaySection(due),
                    })
                 .padding())
      .background(View(colorFromHex(palette::nightBackground)).ignoresSafeArea())
      .navigationTitle("Calendar");
}

}  // namespace verdeo
