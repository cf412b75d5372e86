#pragma once

#include "platform/photos/ThumbnailCache.hpp"
#include "platform/store/ModelContext.hpp"
#include "platform/ui/display/DisplayServer.hpp"

namespace verdeo {

// Answers the display's image requests for stored photos: "Plant/<id>/imageData" and
// "GrowthPost/<id>/imageData" (after the "/store/" prefix) give the record's bytes, read for that
// one answer and not kept; anything else, a record that is gone or one without a photo, is not
// found. A photo asked for with "side=<pixels>" in the query is answered as a square thumbnail of
// that side from `thumbnails`, made on the first request, so a long feed never holds its photos
// in memory.
platform::display::RouteHandler storeImageRoute(platform::store::ModelContext& context,
                                                platform::photos::ThumbnailCache& thumbnails);

// The media type of encoded image bytes by their signature (JPEG, PNG, GIF, WebP, HEIF), or
// "application/octet-stream".
std::string imageContentType(const platform::store::Bytes& bytes);

}  // namespace verdeo
