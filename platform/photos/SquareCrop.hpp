#pragma once

#include <cstdint>
#include <span>

#include "platform/foundation/Result.hpp"
#include "platform/photos/Image.hpp"
#include "platform/photos/ImageDecoder.hpp"

namespace platform::photos {

// The square a person framed in the picker's editing step, cut from the photo in `bytes`.
// `frame` is in pixels of the upright photo (EXIF orientation applied, as the display shows it).
// The square is kept inside the photo: its side is the smaller side of `frame`, at most the
// photo's smaller side, and it is moved inside the photo where it overhangs an edge, so the
// answer is always a square of the photo's own pixels. Bytes that do not decode, or a frame with
// no area, are errors. A pure function of its arguments.
Result<Image> croppedToSquare(std::span<const std::uint8_t> bytes, PixelRect frame,
                              const DecodeLimits& limits = {});

// Where `frame` lands inside a photo of `size` by the rule above (no area when either is empty).
PixelRect squareInside(PixelSize size, PixelRect frame);

}  // namespace platform::photos
