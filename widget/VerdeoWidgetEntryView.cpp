/*
 * Draws one timeline entry. With no plants it shows a centred checkmark and "All caught up!".
 * Otherwise it shows a left-aligned list headed "Today" and the clock's current date, at most
 * three names, then a count of the rest. Either content fills the widget inside a ZStack and is
 * handed to the host's container background together with the backdrop's body.
 */
#include "widget/VerdeoWidgetEntryView.hpp"

#include <algorithm>
#include <string>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/ui/Ui.hpp"
#include "platform/widgetkit/WidgetExtension.hpp"
#include "widget/ColorFromHex.hpp"

namespace verdeo::widget {

using namespace platform::ui;

namespace {

// Caps the listed names; plantList also subtracts it from the plant count to get the "N more"
// figure.
constexpr std::size_t kNamesShown = 3;

View emptyState() {
  return VStack(
      {.spacing = 8},
      {
          Symbol("checkmark.circle.fill")
              .font(Font::system(56, FontWeight::medium))
              .foregroundColor(colorFromHex("1FC887")),
          VStack(
              {.spacing = 4},
              {
                  Text("All caught up!")
                      .font(Font::system(17, FontWeight::bold))
                      .foregroundColor(Color::white),
                  Text("No plants need care.").font(Font::system(13)).foregroundColor(Color::gray),
              })
              .multilineTextAlignment(TextAlignment::center),
      });
}

}  // namespace

// The entry is moved in, but the clock is only referenced, so the clock must outlive the view.
VerdeoWidgetEntryView::VerdeoWidgetEntryView(VerdeoWidgetEntry entry_, const platform::Clock& clock)
    : entry(std::move(entry_)), clock_(clock) {
  // The host draws the view as soon as it has it: it is on screen from the start.
  background_.appear();
}

View VerdeoWidgetEntryView::plantList() const {
  const auto& plants = entry.plants;
  std::vector<View> names;
  // min keeps the loop inside the vector when fewer than three plants are due, and lineLimit(1)
  // keeps a long name to one line.
  for (std::size_t i = 0; i < std::min(plants.size(), kNamesShown); ++i)
    names.push_back(Text(plants[i].name)
                        .font(Font::system(16, FontWeight::medium))
                        .foregroundColor(Color::white)
                        .lineLimit(1));
  // The date line reads clock_ at drawing time, not entry.date, and formats it in the current
  // calendar as day and month name, e.g. "5 March".
  std::vector<View> parts{
      Text("Today").font(Font::system(20, FontWeight::bold)).foregroundColor(Color::white),
      Text(platform::DateFormatter::sharedPattern("d MMMM", platform::Calendar::current())
               .format(clock_.now()))
          .font(Font::system(13))
          .foregroundColor(Color::gray)
          .padding(Edge::bottom, 8),
      VStack({.alignment = HorizontalAlignment::leading, .spacing = 4}, std::move(names)),
  };
  // With 10 plants, 3 are listed and this adds "7 more"; with exactly 3 the line is left out.
  if (plants.size() > kNamesShown)
    parts.push_back(Text(std::to_string(plants.size() - kNamesShown) + " more")
                        .font(Font::system(13, FontWeight::medium))
                        .foregroundColor(Color::gray)
                        .padding(Edge::top, 4));
  return VStack({.alignment = HorizontalAlignment::leading, .spacing = 0}, std::move(parts))
      .frame({.maxWidth = infinity, .alignment = Alignment::leading});
}

View VerdeoWidgetEntryView::body() const {
  View content = entry.plants.empty() ? emptyState() : plantList();
  return platform::widgetkit::containerBackground(
      ZStack({std::move(content)}).frame({.maxWidth = infinity, .maxHeight = infinity}),
      background_.body());
}

}  // namespace verdeo::widget
