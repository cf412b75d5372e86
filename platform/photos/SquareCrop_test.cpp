/*
 * Checks squareInside's placement on a table of photo sizes and frames, and croppedToSquare on
 * encoded sample photos painted in four coloured quadrants. The colour at chosen points of a crop
 * shows which part of the photo it kept.
 */
#include "platform/photos/SquareCrop.hpp"

#include <gtest/gtest.h>

#include "platform/photos/SampleImages_test.hpp"

namespace platform::photos {
namespace {

using namespace samples;

// Quadrants of four colours, so a crop shows which part of the photo it kept.
constexpr Rgb yellow{230, 220, 40};
// A pixel is right when x*2 >= width, so an 800-wide photo's right half starts at x 400 and a
// 600-high photo's bottom half at y 300.
Image quadrants(PixelSize size) {
  return paint(size, [=](int x, int y) {
    bool right = x * 2 >= size.width, bottom = y * 2 >= size.height;
    return bottom ? (right ? yellow : blue) : (right ? green : red);
  });
}

// A named case: the photo's size, the frame asked for and the square expected.
struct Case {
  const char* what;
  PixelSize photo;
  PixelRect frame;
  PixelRect kept;
};

TEST(SquareCrop, TheFrameLandsInsideThePhotoAsASquare) {
  // In the far-outside case x 2,000,000,000 is pulled back to 800 − 50 = 750 and y −2,000,000,000
  // to 0.
  const Case cases[] = {
      {"landscape, the editor's first frame", {800, 600}, {100, 0, 600, 600}, {100, 0, 600, 600}},
      {"portrait, the editor's first frame", {600, 800}, {0, 100, 600, 600}, {0, 100, 600, 600}},
      {"moved and scaled up inside", {800, 600}, {450, 250, 300, 300}, {450, 250, 300, 300}},
      {"overhanging the right edge", {800, 600}, {700, 0, 300, 300}, {500, 0, 300, 300}},
      {"overhanging the top-left corner", {600, 800}, {-50, -80, 200, 200}, {0, 0, 200, 200}},
      {"larger than the photo", {600, 800}, {0, 0, 1000, 1000}, {0, 0, 600, 600}},
      {"not square: the smaller side", {800, 600}, {10, 20, 300, 200}, {10, 20, 200, 200}},
      {"far outside", {800, 600}, {2'000'000'000, -2'000'000'000, 50, 50}, {750, 0, 50, 50}},
  };
  for (const Case& c : cases) EXPECT_EQ(squareInside(c.photo, c.frame), c.kept) << c.what;
  EXPECT_EQ(squareInside({800, 600}, {0, 0, 0, 10}), PixelRect{}) << "no area";
  EXPECT_EQ(squareInside({}, {0, 0, 10, 10}), PixelRect{}) << "no photo";
}

TEST(SquareCrop, APortraitAndALandscapeGiveTheFramedSquareOfTheirPixels) {
  // The portrait's lowest square (the halves meet 200 rows down), and the landscape's top right.
  auto portrait = croppedToSquare(jpegOf(quadrants({600, 800})), {0, 200, 600, 600});
  ASSERT_TRUE(portrait.ok()) << portrait.error().description;
  EXPECT_EQ(portrait->size, (PixelSize{600, 600}));
  // The crop starts at row 200 of an 800-high photo whose halves meet at row 400, so crop rows 0
  // to 199 are red and later rows blue.
  EXPECT_TRUE(near(colourAt(*portrait, 100, 150), red));
  EXPECT_TRUE(near(colourAt(*portrait, 100, 250), blue));
  EXPECT_TRUE(near(colourAt(*portrait, 500, 500), yellow));

  auto landscape = croppedToSquare(pngOf(quadrants({800, 600})), {400, 0, 400, 400});
  ASSERT_TRUE(landscape.ok()) << landscape.error().description;
  EXPECT_EQ(landscape->size, (PixelSize{400, 400}));
  // The crop is the right half's top 400 rows of a 600-high photo; crop row 390 is photo row 390,
  // past the middle at 300, so yellow.
  EXPECT_TRUE(near(colourAt(*landscape, 100, 100), green));
  EXPECT_TRUE(near(colourAt(*landscape, 100, 390), yellow));
}

TEST(SquareCrop, TheFrameIsInTheUprightPhotosPixels) {
  // Stored 800 x 600 with "turn a quarter clockwise": upright it is 600 x 800, and its top-left
  // quadrant is the stored bottom-left one.
  auto turned =
      croppedToSquare(withExifOrientation(jpegOf(quadrants({800, 600})), 6), {0, 0, 300, 300});
  ASSERT_TRUE(turned.ok()) << turned.error().description;
  EXPECT_EQ(turned->size, (PixelSize{300, 300}));
  // Blue is the stored bottom-left quadrant, so finding it here shows the frame was applied to the
  // upright photo.
  EXPECT_TRUE(near(colourAt(*turned, 150, 150), blue));
}

TEST(SquareCrop, BytesThatDoNotDecodeOrAFrameWithoutAreaGiveNoImage) {
  Bytes good = jpegOf(quadrants({80, 60}));
  // Half a JPEG, four bytes that are no image, and no bytes all fail to decode; the last two calls
  // fail on the frame before any decode.
  EXPECT_FALSE(croppedToSquare(cutTo(good, good.size() / 2), {0, 0, 60, 60}).ok());
  EXPECT_FALSE(croppedToSquare(Bytes{'n', 'o', 'p', 'e'}, {0, 0, 60, 60}).ok());
  EXPECT_FALSE(croppedToSquare(Bytes{}, {0, 0, 60, 60}).ok());
  EXPECT_FALSE(croppedToSquare(good, {0, 0, 0, 60}).ok());
  EXPECT_FALSE(croppedToSquare(good, {0, 0, 60, -5}).ok());
}

}  // namespace
}  // namespace platform::photos
