/*
 * Draws one filter choice as a plain-styled button whose text and capsule swap colours with
 * selection: white on brand green when selected, green on the card surface otherwise.
 */
#include "app/plants/FilterPill.hpp"

#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View FilterPill::body() const {
  // The flat fills; the platform has no glass effect.
  const Color green = colorFromHex(palette::brandGreen);
  // The pill keeps no selection state of its own; tapping runs `action` as given, and the caller
  // must redraw with a new `isSelected`.
  return Button(Text(title)
                    .font(Font::system(14, FontWeight::semibold))
                    .foregroundColor(isSelected ? Color::white : green)
                    .padding(EdgeInsets{10, 16, 10, 16})
                    .background(
                        Capsule().fill(isSelected ? green : colorFromHex(palette::cardSurface))),
                action)
      .buttonStyle(ButtonStyle::plain);
}

}  // namespace verdeo
