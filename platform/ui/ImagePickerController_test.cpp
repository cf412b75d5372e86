/*
 * Drives ImagePickerController through the test harness. Picking shows a picker with editing
 * allowed and records each delegate call. choose() uploads bytes to the runtime's picked files and
 * sends the photopicker's change event with the new identifier. The tests cover a framed square, a
 * skipped edit, an undecodable file, a crop that is not numbers, a cancel, and answers that are
 * refused.
 */
#include "platform/ui/ImagePickerController.hpp"

#include <gtest/gtest.h>

#include "platform/photos/ImageDecoder.hpp"
#include "platform/photos/JpegEncoder.hpp"
#include "platform/ui/TestHarness.hpp"
#include "platform/ui/Ui.hpp"

namespace platform::ui {
namespace {

// A landscape photo, left half red and right half blue.
std::vector<std::uint8_t> halves() {
  // The image is 80x40 with three bytes per pixel, row by row; columns 0 to 39 are red and the
  // rest are blue.
  photos::Image image;
  image.size = {80, 40};
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x)
      for (std::uint8_t c : x < 40 ? std::array<std::uint8_t, 3>{220, 20, 20}
                                   : std::array<std::uint8_t, 3>{20, 20, 220})
        image.rgb.push_back(c);
  return photos::encodeJpeg(image, 0.9).value();
}

struct Picking {
  TestHarness h;
  std::vector<ImagePickerInfo> finished;
  int cancelled = 0;

  Picking() {
    h.show([this] {
      return ImagePickerController(
          Text("Pick"), {.allowsEditing = true},
          {.didFinishPicking = [this](ImagePickerInfo info) { finished.push_back(info); },
           .didCancel = [this] { ++cancelled; }},
          h.queue(), h.runtime().pickedFiles());
    });
  }
  // What the display sends once the file is up and the editing step is over.
  void choose(std::vector<std::uint8_t> bytes, Json answer) {
    // The identifier comes from the runtime's picked files, so the first upload is "photo-1", as
    // checked below.
    answer["file"] = h.runtime().pickedFiles()->add(std::move(bytes)).value();
    // The handler's id is read from the rendered node's JSON under on.change.
    h.send(h.find(kind("photopicker")).json()["on"]["change"].get<std::string>(), answer);
  }
};

TEST(ImagePickerController, TheFramedSquareComesWithThePhotoAsChosenOnALaterTurn) {
  Picking p;
  EXPECT_EQ(p.h.find(kind("photopicker")).prop("mode"), "square");
  // A crop at x=40 on an 80-wide photo is the right half, 40x40, so pixel (20, 20) of the square
  // has a high blue component at index 2.
  p.choose(halves(), {{"crop", {{"x", 40}, {"y", 0}, {"width", 40}, {"height", 40}}}});
  ASSERT_EQ(p.finished.size(), 1u) << "decoded on the turn after the event";
  const ImagePickerInfo& info = p.finished[0];
  ASSERT_TRUE(info.editedImage && info.originalImage);
  EXPECT_EQ(info.originalImage->size(), (photos::PixelSize{80, 40}));
  EXPECT_EQ(info.editedImage->size(), (photos::PixelSize{40, 40}));
  EXPECT_GT(info.editedImage->pixels().pixel(20, 20)[2], 150) << "the right, blue half";
  // The display can fetch both: the chosen file, and a JPEG of the square.
  EXPECT_EQ(info.originalImage->url(), "/picked/photo-1");
  // substr(8) strips the eight characters of "/picked/" to give the preview's identifier.
  auto preview = p.h.runtime().pickedFiles()->get(info.editedImage->url().substr(8));
  ASSERT_TRUE(preview);
  EXPECT_EQ(photos::checkImage(*preview).value(), (photos::PixelSize{40, 40}));
}

TEST(ImagePickerController, SkippingTheEditGivesOnlyThePhotoAndABadFileGivesNothing) {
  Picking p;
  p.choose(halves(), Json::object());
  // These bytes are not an image, so this second answer gives an info with neither image, as
  // checked in finished[1].
  p.choose({'n', 'o', 't', ' ', 'a', ' ', 'p', 'h', 'o', 't', 'o'},
           {{"crop", {{"x", 0}, {"y", 0}, {"width", 4}, {"height", 4}}}});
  // A frame that is not numbers is no frame: the photo as chosen.
  p.choose(halves(), {{"crop", {{"x", "left"}, {"y", 0}, {"width", 4}, {"height", 4}}}});
  ASSERT_EQ(p.finished.size(), 3u);
  EXPECT_FALSE(p.finished[0].editedImage);
  ASSERT_TRUE(p.finished[0].originalImage);
  EXPECT_EQ(p.finished[0].originalImage->size(), (photos::PixelSize{80, 40}));
  EXPECT_FALSE(p.finished[1].editedImage || p.finished[1].originalImage);
  EXPECT_FALSE(p.finished[2].editedImage);
  EXPECT_TRUE(p.finished[2].originalImage);
}

TEST(ImagePickerController, CancellingTellsTheDelegateAndUnknownFilesAreRefused) {
  Picking p;
  const std::string handler = p.h.find(kind("photopicker")).json()["on"]["change"];
  // Three answers are sent: a cancel, an identifier never uploaded ("photo-999"), and a bare
  // string that is not an object. Only the cancel reaches the delegate.
  p.h.send(handler, {{"cancelled", true}});
  p.h.send(handler, {{"file", "photo-999"}});
  p.h.send(handler, "photo-1");
  EXPECT_EQ(p.cancelled, 1);
  EXPECT_TRUE(p.finished.empty());
}

}  // namespace
}  // namespace platform::ui
