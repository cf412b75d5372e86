/*
 * Tests the growth feed on a fresh store per test by rendering it into the harness and checking
 * texts, labels, symbols and node IDs. Feed::show builds a new view after the test has shaped the
 * store, so each test adds records first and then shows the screen. Changes made after that reach
 * the view only once the harness's queue runs or its time advances.
 */
#include "app/growth/GrowthFeedView.hpp"

#include "app/growth/GrowthJournal_test.hpp"
#include "platform/ui/NavigationStack.hpp"

namespace verdeo {
namespace {

using platform::ui::kind;
using platform::ui::label;
using platform::ui::symbol;
using platform::ui::text;

struct Feed : testing::GrowthJournal {
  std::unique_ptr<GrowthFeedView> feed;

  void show() {
    // A new view on every call, so showing again after the store changed starts from a fresh
    // grouping.
    feed = std::make_unique<GrowthFeedView>(app.environment);
    // The feed sits in a navigation stack so its title page exists, with no pushed screens and a
    // callback that does nothing.
    h.show(
        [this] { return platform::ui::navigationStackNode(feed->body(), {}, [](std::size_t) {}); });
  }
};

TEST_F(Feed, WithoutPlantsShowsOnlyTheEmptyState) {
  show();
  EXPECT_EQ(h.find(kind("page")).prop("title"), "Growth Feed");
  // With no plants, the empty state's two lines are the only texts; the spacer adds none.
  EXPECT_EQ(h.texts(), (std::vector<std::string>{"No plants here...",
                                                 "Add plants first to create your feed to monitor "
                                                 "their growth journey."}));
  EXPECT_TRUE(h.exists(symbol("photo.on.rectangle.angled")));
}

TEST_F(Feed, CardsAreInNameOrderAndAPlantWithoutPostsInvitesItsFirstPhoto) {
  plant("Monstera");
  plant("Aloe");
  show();
  // Aloe comes before Monstera although added second, because plants are sorted by name; a card
  // without posts shows a zero count and an invitation.
  EXPECT_EQ(h.texts(),
            (std::vector<std::string>{"Aloe", "0 photos", "Add first photo of Aloe",
                                      "Create your plant feed.", "Monstera", "0 photos",
                                      "Add first photo of Monstera", "Create your plant feed."}));
  ASSERT_TRUE(h.tap(text("Add first photo of Monstera")));
  // Index 1 is Monstera's card, so the tap reached the card it was drawn in.
  EXPECT_TRUE(feed->sections()[1]->showingAddPost());
}

TEST_F(Feed, TheStripShowsTheThreeNewestAndATileForTheRestFromFourPostsOn) {
  struct Case {
    int posts;
    const char* count;
    int thumbnails;
    const char* more;  // the extra tile's text, or none
  };
  // For 5 posts the count reads 5 photos, three thumbnails show p4, p3 and p2, and the extra tile
  // reads +2, that is 5 minus 3.
  const Case cases[] = {{1, "1 photos", 1, nullptr},
                        {3, "3 photos", 3, nullptr},
                        {4, "4 photos", 3, "+1"},
                        {5, "5 photos", 3, "+2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.posts);
    // The previous case's plants are removed so only this case's Fern is shown; their posts stay
    // in the store but belong to no listed plant.
    auto earlier = app.context().fetch<Plant>().value();
    for (const auto& old : earlier) app.context().remove(old);
    auto fern = plant("Fern");
    std::vector<std::shared_ptr<GrowthPost>> posts;
    for (int i = 0; i < c.posts; ++i) posts.push_back(post(*fern, "p" + std::to_string(i)));
    show();
    EXPECT_TRUE(h.exists(text(c.count)));
    auto tiles = h.findAll(label("Photo"));
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(c.thumbnails));
    // Newest first: the last posted leads.
    for (int i = 0; i < c.thumbnails; ++i)
      EXPECT_NE(tiles[static_cast<std::size_t>(i)].id().find(
                    posts[static_cast<std::size_t>(c.posts - 1 - i)]->id().string()),
                std::string::npos);
    // The All photos tile exists exactly when there are more than three posts.
    EXPECT_EQ(h.exists(label("All photos")), c.more != nullptr);
    if (c.more) {
      EXPECT_TRUE(h.exists(text(c.more)));
    }
  }
}

TEST_F(Feed, ThumbnailsComeFromTheCacheAndAPhotoThatDoesNotDecodeShowsTheLeaf) {
  auto fern = plant("Fern");
  // Posted in this order, a post with no photo, one whose bytes do not decode, and a real photo,
  // so the good one is newest and leads.
  auto none = post(*fern, "", std::nullopt);
  auto broken = post(*fern, "", testing::Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0});
  auto good = post(*fern);
  show();
  auto images = h.findAll(kind("image"));
  ASSERT_EQ(images.size(), 2u) << "the post without a photo is a leaf from the start";
  // Post thumbnails ask for a 300-pixel side.
  EXPECT_EQ(images[0].prop("src"), good->imageURL() + "&side=300");
  EXPECT_EQ(images[1].prop("src"), broken->imageURL() + "&side=300");

  // The display asks for the thumbnails (as the store's image route does): the good photo is
  // made small, the broken one is found out and drawn as a leaf from then on.
  auto ask = [&](const GrowthPost& p) {
    return app.thumbnails.squareThumbnail(p.photoKey(), 300,
                                          [&p] { return p.bytesOnce(GrowthPost::kImageData); });
  };
  EXPECT_TRUE(ask(*good).ok());
  EXPECT_FALSE(ask(*broken).ok());
  // Re-rendering after the failed decode draws the broken post as a leaf, leaving one image and
  // three leaves.
  h.render();
  EXPECT_EQ(h.findAll(kind("image")).size(), 1u);
  EXPECT_EQ(h.findAll(symbol("leaf.fill")).size(), 3u) << "two posts and Fern's own picture";
}

TEST_F(Feed, AvatarsAreThumbnailsOfTheirCircleAndABrokenPhotoIsALeafOnceFoundOut) {
  auto fern = plant("Fern");
  fern->setImageData(testing::photoOf({400, 300}));
  auto oak = plant("Oak");
  oak->setImageData(testing::Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0});
  ASSERT_TRUE(app.context().save());
  // Started afresh on the same folder, the feed is drawn without reading a photo.
  AppHarness again{dir.path()};
  GrowthFeedView feed(again.environment);
  again.h.show([&] { return feed.body(); });
  auto avatars = again.h.findAll(kind("image"));
  ASSERT_EQ(avatars.size(), 2u);
  // Fern sorts first; avatars ask for a 120-pixel side against 300 for post thumbnails.
  EXPECT_EQ(avatars[0].prop("src"), feed.plants()[0]->imageURL() + "&side=120");
  EXPECT_EQ(again.context().bytesLoadCount(), 0u);

  const Plant& broken = *feed.plants()[1];
  EXPECT_FALSE(again.thumbnails
                   .squareThumbnail(broken.photoKey(), 120,
                                    [&] { return broken.bytesOnce(Plant::kImageData); })
                   .ok());
  again.h.render();
  EXPECT_EQ(again.h.findAll(kind("image")).size(), 1u);
  EXPECT_EQ(again.h.findAll(symbol("leaf.fill")).size(), 1u);
}

TEST_F(Feed, PostsOfADeletedPlantAreKeptButShownNowhereAndARenameKeepsOldNames) {
  auto fern = plant("Fern");
  auto ivy = plant("Ivy");
  post(*fern, "fern's");
  post(*ivy, "ivy's");
  show();
  EXPECT_TRUE(h.exists(text("Fern")));

  // Neither the removal nor the rename is saved here; running the queue until idle is what lets
  // the feed see both.
  app.context().remove(fern);
  ivy->setName("Hedera");
  h.queue().runUntilIdle();
  EXPECT_FALSE(h.exists(text("Fern")));
  EXPECT_TRUE(h.exists(text("Hedera")));
  EXPECT_EQ(h.findAll(label("Photo")).size(), 1u);
  ASSERT_EQ(storedPosts().size(), 2u) << "the deleted plant's post stays in the store";
  for (const auto& p : storedPosts())
    EXPECT_EQ(p->plantName(), p->caption() == "fern's" ? "Fern" : "Ivy");
  // Only Hedera's card remains after the regroup.
  EXPECT_EQ(feed->sections().size(), 1u);
}

TEST_F(Feed, AFullFeedFollowsTheStoreAndANewPostLeadsGridAndStrip) {
  auto fern = plant("Fern");
  for (int i = 0; i < 4; ++i) post(*fern);
  show();
  // Four posts are enough to make the strip show the All photos tile that opens the full feed.
  ASSERT_TRUE(h.tap(label("All photos")));
  PlantFullFeedView* full = feed->sections()[0]->fullFeedView();
  ASSERT_TRUE(full);
  EXPECT_EQ(h.find(kind("page")).prop("title"), "Fern");
  EXPECT_EQ(h.findAll(label("Photo")).size(), 4u);

  ASSERT_TRUE(h.tap(label("Add Photo")));
  ASSERT_TRUE(pick(testing::photoOf({60, 60}), std::nullopt));
  ASSERT_TRUE(h.tap(label("Post")));
  // Half a second covers the sheet's wait after Post before the post is saved.
  h.advance(0.5);
  auto newest = storedPosts().back();
  auto grid = h.findAll(label("Photo"));
  ASSERT_EQ(grid.size(), 5u) << "the grid grew without reopening";
  EXPECT_NE(grid[0].id().find(newest->id().string()), std::string::npos);
  ASSERT_TRUE(h.tap(text("Done")));
  EXPECT_NE(h.findAll(label("Photo"))[0].id().find(newest->id().string()), std::string::npos);
  // After Done the strip leads with the new post, and the extra tile reads +2: five posts minus
  // three shown.
  EXPECT_TRUE(h.exists(text("+2")));
}

}  // namespace
}  // namespace verdeo
