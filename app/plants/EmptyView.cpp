/*
 * Draws two texts stacked 12 points apart: a bold 24-point white heading over a 16-point grey
 * explanation.
 */
#include "app/plants/EmptyView.hpp"

#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View EmptyView::body() const {
  // Only the longer text gets the 32-point side padding and centre alignment, so it wraps into
  // centred lines narrower than the heading.
  return VStack({.spacing = 12},
                {
                    Text("Add your first plant")
                        .font(Font::system(24, FontWeight::bold))
                        .foregroundColor(Color::white),
                    Text("Add your first plant to start tracking your garden's growth and care "
                         "schedule.")
                        .font(Font::system(16))
                        .foregroundColor(Color::gray)
                        .multilineTextAlignment(TextAlignment::center)
                        .padding(Edge::horizontal, 32),
                });
}

}  // namespace verdeo
