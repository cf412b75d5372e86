/*
 * Lays out one plant row: a photo or leaf placeholder, a leading column with the name over the
 * species and green frequency label, a spacer, then the countdown with a lime chevron, all on a
 * rounded card-surface background. picture() picks its branch only from the caller's
 * pictureDecodes flag, never from the plant's bytes, so the caller decides whether the photo is
 * usable. The countdown is printed exactly as stored, so zero and negative counts appear as
 * numbers.
 */
#include "app/plants/PlantCard.hpp"

#include <string>

#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

namespace {

// Only `decodes` selects the branch; nothing here inspects the image data behind imageURL().
View picture(const Plant& plant, bool decodes) {
  // The photo is cropped to fill a 44-point circle and carries the plant's name as its
  // accessibility label.
  if (decodes)
    return Image(URL{plant.imageURL()})
        .resizable()
        .scaledToFill()
        .frame({.width = 44, .height = 44})
        .clipShape(Shape::circle())
        .accessibilityLabel(plant.name());
  // Without a usable photo, a night-background circle holding a green leaf symbol takes its place,
  // with no accessibility label.
  return Circle()
      .fill(colorFromHex(palette::nightBackground))
      .frame({.width = 45, .height = 45})
      .overlay(Symbol("leaf.fill")
                   .font(Font::system(18))
                   .foregroundColor(colorFromHex(palette::brandGreen)));
}

}  // namespace

View PlantCard::body() const {
  // Shared grey 14-point style for the secondary texts: the species, the bullet between it and the
  // frequency, and the countdown.
  auto small = [](std::string text) {
    return Text(std::move(text)).font(Font::system(14)).foregroundColor(Color::gray);
  };
  // The Spacer pushes the countdown and chevron to the trailing edge whatever the length of the
  // name.
  return HStack({.spacing = 16},
                {
                    picture(plant, pictureDecodes),
                    VStack({.alignment = HorizontalAlignment::leading, .spacing = 4},
                           {
                               Text(plant.name())
                                   .font(Font::system(17, FontWeight::bold))
                                   .foregroundColor(Color::white)
                                   .multilineTextAlignment(TextAlignment::leading),
                               HStack({.spacing = 4},
                                      {
                                          small(plant.species()),
                                          small("•"),
                                          Text(std::string(rawValue(plant.careFrequency())))
                                              .font(Font::system(14))
                                              .foregroundColor(colorFromHex(palette::brandGreen)),
                                      }),
                           }),
                    Spacer(),
                    HStack({.spacing = 8},
                           {
                               // The same wording for every count: "in 1 days", "in -2 days".
                               small("in " + std::to_string(countdown) + " days"),
                               Symbol("chevron.forward")
                                   .font(Font::system(14, FontWeight::bold))
                                   .foregroundColor(colorFromHex(palette::limeAccent)),
                           }),
                })
      .padding(EdgeInsets{12, 16, 12, 16})
      .background(colorFromHex(palette::cardSurface))
      .clipShape(Shape::roundedRect(20, CornerStyle::continuous));
}

}  // namespace verdeo
