/*
 * Builds the calendar's read-only row for one due plant: a bold white name above a gray clock
 * symbol and the plant's care frequency in its raw text form, all on a rounded card.
 */
#include "app/care/CareTaskRow.hpp"

#include <string>

#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View CareTaskRow::body() const {
  // The trailing Spacer pushes the text column to the leading edge, so the card fills the row's
  // width while its name and frequency stay at the start.
  return HStack({
                    VStack({.alignment = HorizontalAlignment::leading, .spacing = 4},
                           {
                               Text(plant.name())
                                   .font(Font::system(17, FontWeight::bold))
                                   .foregroundColor(Color::white),
                               HStack({.spacing = 4},
                                      {
                                          Symbol("clock").font(Font::system(12)),
                                          Text(std::string(rawValue(plant.careFrequency())))
                                              .font(Font::system(14)),
                                      })
                                   .foregroundColor(Color::gray),
                           }),
                    Spacer(),
                })
      .padding(EdgeInsets{12, 16, 12, 16})
      .background(colorFromHex(palette::cardSurface))
      .clipShape(Shape::roundedRect(20, CornerStyle::continuous));
}

}  // namespace verdeo
