/*
 * Lays out one care indicator as a vertical stack: a 56-point disc filled with the colour at 15%
 * opacity with the symbol drawn over it in full colour, then the title in grey and the value in
 * white, stretched across the available width.
 */
#include "app/plants/CareIndicator.hpp"

#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View CareIndicator::body() const {
  return VStack({.spacing = 8},
                {
                    Circle()
                        .fill(color.opacity(0.15))
                        .frame({.width = 56, .height = 56})
                        .overlay(Symbol(icon)
                                     .font(Font::system(24, FontWeight::medium))
                                     .foregroundColor(color)),
                    Text(title).font(Font::system(14)).foregroundColor(Color::gray),
                    Text(value)
                        .font(Font::system(14, FontWeight::medium))
                        .foregroundColor(Color::white),
                })
      .frame({.maxWidth = infinity});
}

}  // namespace verdeo
