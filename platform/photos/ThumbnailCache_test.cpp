/*
 * Tests the thumbnail cache with a fixture that owns a temporary folder and a cache on its
 * Thumbnails subfolder, counting how often a byte source is called and how often the broken
 * callback runs. These counts show when the cache read a stored file instead of the photo, and
 * when it refused a key before asking for bytes.
 */
#include "platform/photos/ThumbnailCache.hpp"

#include <gtest/gtest.h>

#include "platform/photos/SampleImages_test.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace platform::photos {
namespace {

using namespace samples;

struct Thumbnails : ::testing::Test {
  testing::TempDirectory dir;
  ThumbnailCache cache{dir.path() / "Thumbnails"};
  int reads = 0;
  int broken = 0;

  // The returned source holds its own copy of the bytes and bumps reads on each call, so tests see
  // whether the cache asked for the photo.
  ThumbnailCache::BytesSource source(std::optional<Bytes> bytes) {
    return [this, bytes] {
      ++reads;
      return bytes;
    };
  }
};

TEST_F(Thumbnails, AreMadeOnceFromThePhotoAndThenReadFromTheFolder) {
  const Bytes photo = jpegOf(gradient({900, 600}));
  auto first = cache.squareThumbnail("post-1", 300, source(photo));
  ASSERT_TRUE(first.ok()) << first.error().description;
  // checkImage reads the JPEG's size: 300×300 cut from a 900×600 photo.
  EXPECT_EQ(checkImage(Bytes(first->begin(), first->end())).value(), (PixelSize{300, 300}));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Thumbnails" / "post-1-300.jpg"));

  // Another cache on the same folder (the next launch) reads it without the photo.
  ThumbnailCache again(dir.path() / "Thumbnails");
  auto second = again.squareThumbnail("post-1", 300, source(photo));
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(*second, *first);
  // Only the first cache called the source; the second read the file.
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(again.madeCount(), 0u);

  // Each side is its own file; a missing file is made again.
  ASSERT_TRUE(cache.squareThumbnail("post-1", 120, source(photo)).ok());
  std::filesystem::remove(dir.path() / "Thumbnails" / "post-1-300.jpg");
  ASSERT_TRUE(cache.squareThumbnail("post-1", 300, source(photo)).ok());
  // Three reads: the first make, side 120, and side 300 again after its file was removed.
  EXPECT_EQ(reads, 3);

  cache.forget("post-1");
  // forget removed both sides' files, leaving the folder empty.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "Thumbnails"));
}

TEST_F(Thumbnails, APhotoThatDoesNotDecodeIsRememberedAndToldOnce) {
  cache.setOnBroken([this] { ++broken; });
  const Bytes photo = jpegOf(gradient({90, 60}));
  EXPECT_FALSE(cache.squareThumbnail("cut", 100, source(cutTo(photo, photo.size() / 2))).ok());
  // The second call for "cut" returns the remembered error without calling the source, so reads
  // counts only the first call and the one for "none".
  EXPECT_FALSE(cache.squareThumbnail("cut", 50, source(photo)).ok()) << "not asked again";
  EXPECT_FALSE(cache.squareThumbnail("none", 100, source(std::nullopt)).ok());
  EXPECT_EQ(reads, 2);
  // One broken report each for "cut" and "none".
  EXPECT_EQ(broken, 2);
  EXPECT_TRUE(cache.isKnownBroken("cut"));
  EXPECT_FALSE(cache.isKnownBroken("fine"));
}

TEST_F(Thumbnails, KeysAndSidesThatCouldLeaveTheFolderAreRefused) {
  const Bytes photo = jpegOf(gradient({90, 60}));
  for (const char* key : {"", "../up", "a/b", "dot.dot", "sp ace"})
    EXPECT_FALSE(cache.squareThumbnail(key, 100, source(photo)).ok()) << key;
  EXPECT_FALSE(cache.squareThumbnail("ok", 0, source(photo)).ok());
  EXPECT_FALSE(cache.squareThumbnail("ok", 5000, source(photo)).ok());
  // Every one is refused before the source is called.
  EXPECT_EQ(reads, 0);
}

}  // namespace
}  // namespace platform::photos
