/*
 * Tests the store image route on a growth-journal fixture. Whole photos must come back byte for
 * byte, and thumbnails must be square at the requested side. No photo bytes may stay loaded on the
 * records, and a repeated thumbnail request must read no photo. Missing photos, undecodable
 * photos, wrong paths, unknown entities and sides the cache refuses must all give no reply.
 */
#include "app/shell/StoreImageRoute.hpp"

#include <gtest/gtest.h>

#include "app/growth/GrowthJournal_test.hpp"
#include "platform/photos/ImageDecoder.hpp"

namespace verdeo {
namespace {

// What the display server hands a route: the path after "/store/", and the query apart.
std::optional<platform::display::HttpReply> ask(const platform::display::RouteHandler& route,
                                                const std::string& url) {
  // Assumes the url begins with "/store/"; the prefix is cut by length and not checked. The path
  // ends at the first '?', and the query is empty when there is none.
  std::string_view rest = std::string_view(url).substr(std::string_view("/store/").size());
  auto question = rest.find('?');
  return route({.method = "GET",
                .path = rest.substr(0, question),
                .query = question == std::string_view::npos ? "" : rest.substr(question + 1),
                .body = {}});
}

struct StoreImages : testing::GrowthJournal {
  // Built on the fixture's own context and thumbnail cache, so both the route and the test see the
  // same state.
  platform::display::RouteHandler route = storeImageRoute(app.context(), app.thumbnails);

  std::optional<platform::display::HttpReply> get(const std::string& url) {
    return ask(route, url);
  }
  std::shared_ptr<Plant> plantWithPhoto(std::string name, testing::Bytes photo) {
    auto p = plant(std::move(name));
    p->setImageData(std::move(photo));
    // The photo is saved to the store, so the route's later reads find it there rather than in
    // memory.
    EXPECT_TRUE(app.context().save());
    return p;
  }
};

TEST_F(StoreImages, PhotosComeWholeOrAsSquareThumbnailsAndAreNotKept) {
  const auto photo = testing::photoOf({400, 300});
  auto fern = plantWithPhoto("Fern", photo);
  this->post(*fern, "", photo);
  // The app started again on the same folder: nothing of either photo is in memory.
  AppHarness again{dir.path()};
  auto route = storeImageRoute(again.context(), again.thumbnails);
  auto get = [&](const std::string& url) { return ask(route, url); };
  // The records are fetched afresh from the new context, so none carries bytes loaded by the first
  // harness.
  fern = again.context().fetch<Plant>().value()[0];
  auto post = again.context().fetch<GrowthPost>().value()[0];

  struct Case {
    std::string url;
    std::optional<int> side;  // a thumbnail's, or none for the whole photo
  };
  const Case cases[] = {
      {fern->imageURL(), std::nullopt},
      {fern->imageURL() + "&side=120", 120},
      {post->imageURL(), std::nullopt},
      {post->imageURL() + "&side=300", 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto reply = get(c.url);
    ASSERT_TRUE(reply);
    // Whole photos are typed by their signature and thumbnails are always JPEG, so every case
    // expects image/jpeg.
    EXPECT_EQ(reply->contentType, "image/jpeg");
    if (!c.side) {
      EXPECT_EQ(reply->body, std::string(photo.begin(), photo.end()));
      continue;
    }
    // The thumbnail is decoded only to read its dimensions, which must both equal the requested
    // side.
    auto size = platform::photos::checkImage(
        std::span(reinterpret_cast<const std::uint8_t*>(reply->body.data()), reply->body.size()));
    ASSERT_TRUE(size.ok());
    EXPECT_EQ(size->width, *c.side);
    EXPECT_EQ(size->height, *c.side);
  }
  EXPECT_FALSE(fern->isBytesLoaded(Plant::kImageData));
  EXPECT_FALSE(post->isBytesLoaded(GrowthPost::kImageData));

  // Asked again, the thumbnails come from their files: no photo is read for them.
  const auto reads = again.context().bytesLoadCount();
  EXPECT_TRUE(get(fern->imageURL() + "&side=120"));
  EXPECT_TRUE(get(post->imageURL() + "&side=300"));
  EXPECT_EQ(again.context().bytesLoadCount(), reads);
}

TEST_F(StoreImages, WhatIsNotAStoredPhotoIsNotFound) {
  auto fern = plantWithPhoto("Fern", testing::photoOf({40, 30}));
  auto bare = plant("Ivy");
  // Starts like a JPEG but holds no image, so making its thumbnail fails.
  auto broken = plantWithPhoto("Oak", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0});
  const std::string id = fern->id().string();
  for (const std::string& url : {
           bare->imageURL(),
           bare->imageURL() + "&side=120",
           broken->imageURL() + "&side=120",
           "/store/Plant/" + platform::Uuid::random().string() + "/imageData",
           "/store/Plant/" + id + "/notes",
           "/store/Note/" + id + "/imageData",
           "/store/Plant/" + id + "/imageData?side=0",
           "/store/Plant/" + id + "/imageData?side=3000",
       }) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(get(url));
  }
  // The failed attempt is remembered by the cache, which lets thumbnailShows leave the photo out
  // without reading it.
  EXPECT_TRUE(app.thumbnails.isKnownBroken(broken->photoKey()));
}

}  // namespace
}  // namespace verdeo
