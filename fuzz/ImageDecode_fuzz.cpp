// Feeds arbitrary bytes to the image decode path a chosen photo takes: the check that it
// decodes, the full decode, the square the person framed in the picker, and the reduced decode
// and thumbnail a tile needs. Whatever the bytes are, each step answers an image or an error,
// never a crash or a sanitizer report, and the steps agree: bytes that pass the check decode, at
// the size the check named, and a framed square is that square of the decoded pixels.
#include <algorithm>
#include <cstring>
#include <span>

#include "fuzz/FuzzTarget.hpp"
#include "platform/photos/ImageDecoder.hpp"
#include "platform/photos/SquareCrop.hpp"
#include "platform/photos/Thumbnail.hpp"

namespace {

using namespace platform::photos;

// Small enough that a fuzzer spends its time on the formats, not on allocating pictures.
constexpr DecodeLimits limits{.maxSide = 4096, .maxPixels = 4'000'000, .maxCodecMemory = 64L << 20};

// The frame the picker's editing step sends comes from the browser, so any four numbers: here
// the last eight bytes of the input, two per side, signed so that frames overhang every edge.
PixelRect frameFrom(std::span<const std::uint8_t> bytes) {
  std::int16_t numbers[4] = {};
  const std::size_t count = std::min(bytes.size(), sizeof numbers);
  std::memcpy(numbers, bytes.data() + bytes.size() - count, count);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The picker's crop (SquareCrop) of the photo in `bytes`, decoded as `image`.
void cropAsThePickerDoes(std::span<const std::uint8_t> bytes, const Image& image, PixelRect frame) {
  auto square = croppedToSquare(bytes, frame, limits);
  if (frame.width <= 0 || frame.height <= 0) {
    if (square) fuzz::fail("a frame without area gave a square");
    return;
  }
  if (!square) fuzz::fail("bytes that decode give no framed square");
  const int side = std::min({frame.width, frame.height, image.size.width, image.size.height});
  if (square->size != PixelSize{side, side}) fuzz::fail("the framed square has the wrong size");
  auto expected = cropped(image, squareInside(image.size, frame));
  if (!expected || expected->rgb != square->rgb)
    fuzz::fail("the framed square is not those pixels of the photo");
}

// What the app does with a decoded picture: the square the person framed, or the largest
// centred one, and the small copies of it.
void useDecoded(std::span<const std::uint8_t> bytes, const Image& image) {
  if (image.rgb.size() !=
      static_cast<std::size_t>(image.size.width) * static_cast<std::size_t>(image.size.height) * 3)
    fuzz::fail("decoded pixels do not fill the picture's size");
  cropAsThePickerDoes(bytes, image, frameFrom(bytes));
  auto square = cropped(image, largestCentredSquare(image.size));
  if (square) (void)resized(*square, {64, 64});
}

}  // namespace

VERDEO_FUZZ_TARGET(image_decode) {
  std::span<const std::uint8_t> bytes(data, size);
  platform::Result<PixelSize> checked = checkImage(bytes, limits);
  platform::Result<Image> decoded = decodeImage(bytes, limits);
  if (checked && !decoded) fuzz::fail("bytes that pass the check do not decode");
  if (checked && decoded && decoded->size != *checked)
    fuzz::fail("the check and the decode disagree on the size");
  if (decoded) useDecoded(bytes, *decoded);
  (void)makeThumbnail(bytes, {{120, 90}, Fit::fill}, limits);
  (void)makeThumbnail(bytes, {{120, 90}, Fit::fit}, limits);
  return 0;
}
