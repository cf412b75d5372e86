/*
 * Serves the display server's requests for stored photos. The route takes an entity name, a
 * 36-character UUID and the "/imageData" suffix from the path, and fetches the Plant or GrowthPost
 * with that id. It answers with the record's raw bytes, typed by their signature, or with a square
 * JPEG thumbnail when the query carries a valid side. Bytes are read through bytesOnce, so none
 * stay loaded on the record. The thumbnail cache gets a callback that reads them only when it has
 * to build the thumbnail. Every mismatch gives no reply.
 */
#include "app/shell/StoreImageRoute.hpp"

#include <cstring>

#include "app/model/GrowthPost.hpp"
#include "app/model/Plant.hpp"
#include "app/model/PlantStore.hpp"

namespace verdeo {

std::string imageContentType(const platform::store::Bytes& b) {
  // Compares `signature` at byte offset `at` only when the buffer is long enough, so short or
  // empty input falls through to the generic type instead of reading past the end.
  auto starts = [&](std::size_t at, const char* signature) {
    std::size_t n = std::strlen(signature);
    return b.size() >= at + n && std::memcmp(b.data() + at, signature, n) == 0;
  };
  if (starts(0, "\xFF\xD8\xFF")) return "image/jpeg";
  if (starts(0, "\x89PNG\r\n\x1A\n")) return "image/png";
  if (starts(0, "GIF8")) return "image/gif";
  // WebP needs two markers: the container header at offset 0 and its form type at offset 8.
  if (starts(0, "RIFF") && starts(8, "WEBP")) return "image/webp";
  // These brands follow a 4-byte box size, hence offset 4; any other brand falls through to the
  // generic type.
  if (starts(4, "ftypheic") || starts(4, "ftypheix") || starts(4, "ftypmif1")) return "image/heif";
  return "application/octet-stream";
}

namespace {

// The "side" of a query such as "v=3&side=300"; none when absent or not a whole number.
std::optional<int> sideIn(std::string_view query) {
  while (!query.empty()) {
    auto amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    if (pair.starts_with("side=")) {
      std::string_view digits = pair.substr(5);
      // At most four digits keeps the value below 10000, so the running total cannot overflow an
      // int. An empty value or any sign or non-digit gives none.
      if (digits.empty() || digits.size() > 4) return std::nullopt;
      int side = 0;
      for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        side = side * 10 + (c - '0');
      }
      return side;
    }
    // Only the first "side=" pair counts; a query without one, including an empty query, gives
    // none.
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

}  // namespace

platform::display::RouteHandler storeImageRoute(platform::store::ModelContext& context,
                                                platform::photos::ThumbnailCache& thumbnails) {
  return [&context, &thumbnails](const platform::display::RouteRequest& request)
             -> std::optional<platform::display::HttpReply> {
    if (request.method != "GET") return std::nullopt;
    std::string_view path = request.path;
    auto slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view entity = path.substr(0, slash);
    std::string_view rest = path.substr(slash + 1);
    // The rest must be exactly 36 UUID characters followed by "/imageData", 46 characters in all;
    // anything longer, shorter or otherwise ended is not this route's.
    if (rest.size() != 36 + std::strlen("/imageData") || !rest.ends_with("/imageData"))
      return std::nullopt;
    auto id = platform::Uuid::parse(rest.substr(0, 36));
    if (!id) return std::nullopt;
    std::shared_ptr<platform::store::Record> record;
    std::string photoKey;
    std::size_t attribute = 0;
    // An unknown entity leaves record null and is answered as not found below.
    if (entity == "Plant") {
      auto plant = plantWithID(context, *id);
      if (plant) photoKey = plant->photoKey();
      // photoKey is read before the move, because the moved-from pointer is null afterwards.
      record = std::move(plant);
      attribute = Plant::kImageData;
    } else if (entity == "GrowthPost") {
      auto post = growthPostWithID(context, *id);
      if (post) photoKey = post->photoKey();
      record = std::move(post);
      attribute = GrowthPost::kImageData;
    }
    if (!record) return std::nullopt;
    if (auto side = sideIn(request.query)) {
      auto thumbnail =
          thumbnails.squareThumbnail(photoKey, *side, [&] { return record->bytesOnce(attribute); });
      // A photo that cannot be made into a thumbnail is not found; it is not sent whole instead.
      if (!thumbnail) return std::nullopt;
      return platform::display::HttpReply{std::move(*thumbnail), "image/jpeg"};
    }
    auto bytes = record->bytesOnce(attribute);
    // A record with no photo, or with an empty one, is not found.
    if (!bytes || bytes->empty()) return std::nullopt;
    return platform::display::HttpReply{std::string(bytes->begin(), bytes->end()),
                                        imageContentType(*bytes)};
  };
}

}  // namespace verdeo
