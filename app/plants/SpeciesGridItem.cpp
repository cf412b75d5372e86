/*
 * Draws a species as a circular illustration and, for the picker grid, as an 80-point button. The
 * button shows the illustration on a disc that turns brand green when selected, with the species
 * name on one centered line below. Tapping runs the item's action.
 */
#include "app/plants/SpeciesGridItem.hpp"

#include <string>

#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

// The picture fills a square of the given size and is clipped to a circle, so non-square art is
// cropped, not stretched.
View speciesIllustration(Species species, double size) {
  // Named on the image itself, where the display gives the name to the picture.
  return Image(std::string(imageName(species)))
      .resizable()
      .scaledToFill()
      .accessibilityLabel(std::string(rawValue(species)))
      .frame({.width = size, .height = size})
      .clipShape(Shape::circle());
}

// The 70-point illustration sits inside an 80-point disc, leaving a coloured ring 5 points wide
// around it.
View SpeciesGridItem::body() const {
  return Button(VStack({
                           ZStack({
                                      Circle().fill(colorFromHex(
                                          isSelected ? palette::brandGreen : palette::cardSurface)),
                                      speciesIllustration(species, 70),
                                  })
                               .frame({.width = 80, .height = 80}),
                           Text(std::string(rawValue(species)))
                               .font(Font::system(13))
                               .foregroundColor(Color::white)
                               .multilineTextAlignment(TextAlignment::center)
                               .lineLimit(1)
                               .frame({.height = 20}),
                       })
                    .frame({.width = 80}),
                action)
      .buttonStyle(ButtonStyle::plain);
}

}  // namespace verdeo
