/*
 * Draws the growth feed's two square photo tiles: a fixed 100-point tile for the strip and a
 * cell-wide tile for the grid. Both ask `thumbnailShows` and fall back to the shared leaf
 * placeholder. The two differ only in the placeholder's fill and symbol size.
 */
#include "app/growth/SquarePhotoView.hpp"

#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "app/shell/base/PlantPhoto.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

namespace {

// A grid cell of three columns on a phone is under 130 points wide; one thumbnail size serves
// them all, so a photo has one file per tile kind.
constexpr double kGridCellPoints = 130;

View placeholder(std::string_view fill, double symbolSize) {
  return ZStack({
      RoundedRectangle(20, continuous).fill(colorFromHex(fill)),
      Symbol("leaf.fill")
          .font(Font::system(symbolSize))
          .foregroundColor(colorFromHex(palette::brandGreen)),
  });
}

}  // namespace

View SquarePhotoView::body() const {
  // The thumbnail is requested at the tile's own 100 points, matching the frame it fills.
  View content = thumbnailShows(environment, post)
                     ? Image(URL{thumbnailURL(post.imageURL(), 100)})
                           .resizable()
                           .scaledToFill()
                           .frame({.width = 100, .height = 100})
                           .clipShape(Shape::roundedRect(20, continuous))
                     : placeholder(palette::nightBackground, 20);
  // The outer frame and label also apply to the placeholder. Both branches therefore give a
  // 100-point square labelled "Photo", which is how the tests find tiles.
  return std::move(content).frame({.width = 100, .height = 100}).accessibilityLabel("Photo");
}

View SquareGridPhotoView::body() const {
  View content =
      thumbnailShows(environment, post)
          ? Image(URL{thumbnailURL(post.imageURL(), kGridCellPoints)})
                .resizable()
                .scaledToFill()
                .frame({.minWidth = 0, .maxWidth = infinity, .minHeight = 0, .maxHeight = infinity})
                .clipShape(Shape::roundedRect(20, continuous))
          : placeholder(palette::cardSurface, 16);
  // The width fills the cell, and the 1:1 aspect ratio sets the height to match.
  return std::move(content)
      .frame({.maxWidth = infinity})
      .aspectRatio(1, ContentMode::fit)
      .accessibilityLabel("Photo");
}

}  // namespace verdeo
