/*
 * Picks between the plant's thumbnail and a leaf placeholder through `thumbnailShows`. It asks for
 * a 40-point thumbnail to match the 40-point frame. Only the photo variant carries an
 * accessibility label, the plant's name.
 */
#include "app/growth/PlantAvatar.hpp"

#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "app/shell/base/PlantPhoto.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View PlantAvatar(const Plant& plant, const AppEnvironment& environment) {
  if (thumbnailShows(environment, plant))
    return Image(URL{thumbnailURL(plant.imageURL(), 40)})
        .resizable()
        .scaledToFill()
        .frame({.width = 40, .height = 40})
        .clipShape(Shape::circle())
        .accessibilityLabel(plant.name());
  return ZStack({
                    Circle().fill(colorFromHex(palette::mossSurface)),
                    Symbol("leaf.fill")
                        .font(Font::system(16))
                        .foregroundColor(colorFromHex(palette::brandGreen)),
                })
      .frame({.width = 40, .height = 40});
}

}  // namespace verdeo
