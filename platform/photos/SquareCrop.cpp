/*
 * Fits a requested crop frame inside a photo as a square and cuts it out: squareInside picks the
 * side and moves the origin, croppedToSquare checks the frame, decodes the bytes, and crops the
 * decoded image to that square.
 */
#include "platform/photos/SquareCrop.hpp"

#include <algorithm>

namespace platform::photos {

PixelRect squareInside(PixelSize size, PixelRect frame) {
  if (size.isEmpty() || frame.width <= 0 || frame.height <= 0) return {};
  // The smallest of all four sides, e.g. an 800×600 photo with a 300×200 frame gives 200.
  const int side = std::min({frame.width, frame.height, size.width, size.height});
  // 64-bit so that an origin near INT_MAX cannot overflow while it is clamped.
  auto clamp = [side](int origin, int extent) {
    // Origin kept between 0 and extent − side, e.g. x 700 in a width of 800 with side 300 becomes
    // 500.
    return static_cast<int>(std::clamp<std::int64_t>(origin, 0, std::int64_t{extent} - side));
  };
  return {clamp(frame.x, size.width), clamp(frame.y, size.height), side, side};
}

Result<Image> croppedToSquare(std::span<const std::uint8_t> bytes, PixelRect frame,
                              const DecodeLimits& limits) {
  // Checked before decoding, so a frame with no area costs no decode and is an error rather than
  // an empty crop.
  if (frame.width <= 0 || frame.height <= 0) return Error{"the crop frame has no area"};
  auto image = decodeImage(bytes, limits);
  if (!image) return image.error();
  return cropped(*image, squareInside(image->size, frame));
}

}  // namespace platform::photos
