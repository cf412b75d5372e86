/*
 * Serves square JPEG thumbnails from files in one folder, making and storing one only when its
 * file is missing or empty. squareThumbnail checks the key and side, refuses keys already marked
 * broken, reads the stored file, and otherwise calls the byte source, makes the thumbnail, encodes
 * it and writes it beside and then over the target. broken_ holds keys whose photos failed, and
 * forget deletes a key's files and clears that mark.
 */
#include "platform/photos/ThumbnailCache.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/photos/JpegEncoder.hpp"
#include "platform/photos/Thumbnail.hpp"

namespace platform::photos {

namespace {

// Thumbnails are small and seen at a glance; a little more quality than the photos' own 0.8
// keeps edges clean at that size.
constexpr double kQuality = 0.85;
// Largest side accepted, the bound named in squareThumbnail's error message.
constexpr int kMaxSide = 2048;

// At most 128 characters, each an ASCII letter, digit, '-' or '_', so a key holds no path
// separator or dot and its file name stays inside folder_.
bool isSafeKey(const std::string& key) {
  if (key.empty() || key.size() > 128) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
          c == '_'))
      return false;
  return true;
}

// Gives nullopt for a missing file, a read error or an empty file, and each of these makes
// squareThumbnail build the thumbnail again.
std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An empty file is what a crash between creating and filling one leaves.
  if (!in.good() && !in.eof()) return std::nullopt;
  if (contents.empty()) return std::nullopt;
  return contents;
}

// Written beside, then renamed over, so a reader never sees half a file. Not flushed to the
// disk: a thumbnail lost in a crash is simply made again.
void writeFile(const std::filesystem::path& file, const std::string& contents) {
  // Errors are collected rather than thrown; a folder that could not be made shows up as the
  // temporary file failing to open.
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, error);
      return;
    }
  }
  std::filesystem::rename(temporary, file, error);
  // When the rename fails the temporary file is removed so it does not stay beside the target.
  if (error) std::filesystem::remove(temporary, error);
}

}  // namespace

ThumbnailCache::ThumbnailCache(std::filesystem::path folder, DecodeLimits limits)
    : folder_(std::move(folder)), limits_(limits) {}

std::filesystem::path ThumbnailCache::fileFor(const std::string& key, int side) const {
  return folder_ / (key + "-" + std::to_string(side) + ".jpg");
}

Result<std::string> ThumbnailCache::squareThumbnail(const std::string& key, int side,
                                                    const BytesSource& bytes) {
  if (!isSafeKey(key)) return Error{"a thumbnail key must be letters, digits, '-' and '_'"};
  if (side < 1 || side > kMaxSide) return Error{"a thumbnail side must be 1 to 2048 pixels"};
  if (broken_.contains(key)) return Error{"the photo does not decode"};
  const std::filesystem::path file = fileFor(key, side);
  // A stored file is answered without calling bytes.
  if (auto kept = readFile(file)) return std::move(*kept);

  // Marks the key broken and calls onBroken_ only on its first insertion, so repeated failures for
  // one key are reported once.
  auto fail = [&](std::string why) -> Result<std::string> {
    if (broken_.insert(key).second && onBroken_) onBroken_();
    return Error{std::move(why)};
  };
  std::optional<Bytes> photo = bytes();
  if (!photo || photo->empty()) return fail("the photo has no bytes");
  auto image = makeThumbnail(*photo, {{side, side}, Fit::fill}, limits_);
  if (!image) return fail(image.error().description);
  auto jpeg = encodeJpeg(*image, kQuality);
  // An encode failure is returned without marking the key broken, since the photo did decode.
  if (!jpeg) return jpeg.error();
  std::string contents(jpeg->begin(), jpeg->end());
  // Counted before writing, so madeCount includes thumbnails whose file could not be written.
  ++made_;
  writeFile(file, contents);
  return contents;
}

void ThumbnailCache::forget(const std::string& key) {
  if (!isSafeKey(key)) return;
  std::error_code error;
  const std::string prefix = key + "-";
  // Listing stops at the first error, from iteration or from a removal, since both share one
  // error_code.
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Matches each side's file of this key, e.g. post-1-120.jpg and post-1-300.jpg for key post-1.
    if (name.starts_with(prefix)) std::filesystem::remove(it->path(), error);
  }
  // Clearing the mark lets a later photo under the same key be tried again.
  broken_.erase(key);
}

}  // namespace platform::photos
