// Feeds arbitrary bytes to the image decode path a chosen photo takes: the check that it
// decodes, the full decode, and the reduced decode and thumbnail a tile needs. Whatever the bytes
// are, each step answers an image or an error, never a crash or a sanitizer report, and the steps
// agree: bytes that pass the check decode, at the size the check named.
#include <span>

#include "fuzz/FuzzTarget.hpp"
#include "platform/photos/ImageDecoder.hpp"
#include "platform/photos/Thumbnail.hpp"

namespace {

using namespace platform::photos;

// Small enough that a fuzzer spends its time on the formats, not on allocating pictures.
constexpr DecodeLimits limits{.maxSide = 4096, .maxPixels = 4'000'000, .maxCodecMemory = 64L << 20};

// What the app does with a decoded picture; a new step (a crop the person chose) goes here.
void useDecoded(const Image& image) {
  if (image.rgb.size() !=
      static_cast<std::size_t>(image.size.width) * static_cast<std::size_t>(image.size.height) * 3)
    fuzz::fail("decoded pixels do not fill the picture's size");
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
  if (decoded) useDecoded(*decoded);
  (void)makeThumbnail(bytes, {{120, 90}, Fit::fill}, limits);
  (void)makeThumbnail(bytes, {{120, 90}, Fit::fit}, limits);
  return 0;
}
