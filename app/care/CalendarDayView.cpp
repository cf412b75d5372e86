/*
 * Draws one calendar cell from its fields: a 36-point circle with the day number, then a 10-high
 * marker row. Selection fills the circle and today outlines it, and either one makes the number
 * bold.
 */
#include "app/care/CalendarDayView.hpp"

#include <string>

#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View CalendarDayView::body() const {
  const Color green = colorFromHex(palette::brandGreen);
  View ring = EmptyView();
  // Selection wins over today: a selected today gets only the filled circle.
  if (isSelected)
    ring = Circle().fill(green).transition(Transition::opacity);
  else if (isToday)
    ring = Circle().stroke(green, 1).transition(Transition::opacity);
  const bool emphasised = isToday || isSelected;
  View circle =
      ZStack({
                 std::move(ring),
                 Text(std::to_string(calendar.components(date).day.value_or(0)))
                     .font(Font::system(16, emphasised ? FontWeight::bold : FontWeight::regular))
                     .foregroundColor(isSelected ? Color::black : Color::white),
             })
          .frame({.width = 36, .height = 36})
          .animation(Animation::easeInOut(0.2), isSelected);
  // An empty 10-high marker keeps cells without care aligned with those that have it.
  View marker = EmptyView().frame({.height = 10});
  if (hasCare) {
    std::vector<View> parts{Circle().fill(green).frame({.width = 6, .height = 6})};
    // One due plant shows only the dot. From two upwards the count appears beside it.
    if (careCount >= 2)
      parts.push_back(Text(std::to_string(careCount)).font(Font::system(9)).foregroundColor(green));
    marker = HStack({.spacing = 2}, std::move(parts));
  }
  return VStack({.spacing = 4}, {std::move(circle), std::move(marker)}).frame({.height = 48});
}

}  // namespace verdeo
