#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/foundation/Result.hpp"
#include "platform/photos/ImageDecoder.hpp"

namespace platform::photos {

// Square JPEG thumbnails of photos that never change, kept as files in one folder so that a long
// photo list costs each photo's full decode once, ever. A photo is named by a key of its own
// (letters, digits, '-' and '_'); each side it is asked at is a file "<key>-<side>.jpg". Photos
// that do not decode are remembered for the life of the cache, so a list can show them as such.
// A file that cannot be written is no failure: the thumbnail is answered all the same. For the
// main thread only.
class ThumbnailCache {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using BytesSource = std::function<std::optional<Bytes>()>;

  explicit ThumbnailCache(std::filesystem::path folder, DecodeLimits limits = {});

  // The JPEG of the photo under `key` filling a `side` x `side` square (cut from its middle,
  // never enlarged): from the folder when it was made before, otherwise made from `bytes()`, which
  // is called only then, and kept. An error when the photo has no bytes or they do not decode.
  Result<std::string> squareThumbnail(const std::string& key, int side, const BytesSource& bytes);

  // Whether the photo under `key` was found not to decode.
  bool isKnownBroken(const std::string& key) const { return broken_.contains(key); }
  // Runs after a photo is first found not to decode.
  void setOnBroken(std::function<void()> onBroken) { onBroken_ = std::move(onBroken); }
  // Removes every thumbnail of `key` (its photo was deleted).
  void forget(const std::string& key);

  const std::filesystem::path& folder() const { return folder_; }
  // How many thumbnails were made rather than read from the folder.
  std::size_t madeCount() const { return made_; }

 private:
  std::filesystem::path fileFor(const std::string& key, int side) const;

  std::filesystem::path folder_;
  DecodeLimits limits_;
  std::unordered_set<std::string> broken_;
  std::function<void()> onBroken_;
  std::size_t made_ = 0;
};

}  // namespace platform::photos
