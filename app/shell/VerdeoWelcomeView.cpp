/*
 * Builds the welcome page's layout. A banner image, a rating badge, and the model's title and
 * description are stacked and centred vertically between two spacers, with horizontal padding.
 * Only the image name, title and description come from the model. The score, star and laurel
 * assets are fixed.
 */
#include "app/shell/VerdeoWelcomeView.hpp"

#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

namespace {
// Both laurels share this styling: drawn as a template and coloured white, in the same 16 by 42
// frame on either side of the score.
View laurel(const char* asset) {
  return Image(asset)
      .resizable()
      .renderingTemplate()
      .frame({.width = 16, .height = 42})
      .foregroundColor(Color::white);
}
}  // namespace

View VerdeoWelcomeView::body() const {
  // Built first and then moved into the stack below. The star sits under the score, between the
  // "sx" and "dx" laurels.
  View ratingBadge =
      HStack({.spacing = 4},
             {
                 laurel("sx"),
                 VStack({
                     Text("4.8")
                         .font(Font::system(30, FontWeight::semibold))
                         .foregroundColor(Color::white),
                     Symbol("star.fill").font(Font::system(16)).foregroundColor(Color::yellow),
                 }),
                 laurel("dx"),
             });
  // The outer spacers share the leftover height, which centres the content block vertically.
  return VStack({
                    Spacer(),
                    VStack({.alignment = HorizontalAlignment::center, .spacing = 32},
                           {
                               Image(model.imageName)
                                   .resizable()
                                   .scaledToFill()
                                   .accessibilityLabel(
                                       "A row of potted house plants on a sunlit shelf")
                                   .frame({.height = 100, .maxWidth = infinity})
                                   .clipShape(Shape::roundedRect(32, CornerStyle::continuous)),
                               VStack({.alignment = HorizontalAlignment::center, .spacing = 16},
                                      {
                                          std::move(ratingBadge),
                                          Text(model.title)
                                              .font(Font::system(28, FontWeight::semibold))
                                              .foregroundColor(Color::white)
                                              .multilineTextAlignment(TextAlignment::center)
                                              .padding(Edge::bottom, 8),
                                          Text(model.description)
                                              .font(Font::system(16))
                                              .foregroundColor(Color::white.opacity(0.5))
                                              .multilineTextAlignment(TextAlignment::center)
                                              .lineSpacing(3),
                                      }),
                           }),
                    Spacer(),
                })
      .padding(Edge::horizontal);
}

}  // namespace verdeo
