/*
 * Drives the photo page through the growth feed, the way a user reaches it. `PhotoPage` opens the
 * feed, taps into Fern's full feed, then into one photo, and recognises the page by its title. The
 * tests cover what the page shows in two locales, deleting behind the alert, and a delete the
 * store refuses to save.
 */
#include "app/growth/PhotoDetailView.hpp"

#include "app/growth/GrowthFeedView.hpp"
#include "app/growth/GrowthJournal_test.hpp"
#include "platform/testing/ScopedLocale.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/ui/NavigationStack.hpp"

namespace verdeo {
namespace {

using platform::ui::kind;
using platform::ui::label;
using platform::ui::text;

struct PhotoPage : testing::GrowthJournal {
  std::unique_ptr<GrowthFeedView> feed;
  std::shared_ptr<Plant> fern = plant("Fern");

  // The feed, Fern's full feed, and the page of the `index`-th photo, newest first.
  void open(std::size_t index = 0) {
    feed = std::make_unique<GrowthFeedView>(app.environment);
    h.show(
        [this] { return platform::ui::navigationStackNode(feed->body(), {}, [](std::size_t) {}); });
    // The first "Photo" on the feed is Fern's strip tile, which opens the full feed. The second
    // lookup then picks among the grid cells, newest first.
    ASSERT_TRUE(h.tap(h.findAll(label("Photo"))[0]));
    ASSERT_TRUE(h.tap(h.findAll(label("Photo"))[index]));
    ASSERT_TRUE(onPage());
  }
  bool onPage() const {
    auto page = h.find(kind("page"));
    return page && page.prop("title") == "My Plant";
  }
  PlantFullFeedView& fullFeed() { return *feed->sections()[0]->fullFeedView(); }
};

TEST_F(PhotoPage, ShowsThePhotoTheNameItWasPostedUnderItsAgeAndACaptionOnlyWhenThereIsOne) {
  const struct {
    const char* locale;
    const char* zone;
    const char* justNow;
  } cases[] = {{"en_US", "America/New_York", "now"}, {"it_IT", "Europe/Rome", "ora"}};
  post(*fern, "first leaf");
  fern->setName("Boston Fern");
  // Fern is renamed between the two posts. The newer post (index 0) therefore carries "Boston
  // Fern" while the older keeps "Fern", and the newer one's empty caption must show no line.
  post(*fern, "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    platform::testing::ScopedLocale locale(c.locale);
    platform::testing::ScopedTimeZone zone(c.zone);
    open(0);
    EXPECT_TRUE(h.exists(label("Photo")));
    EXPECT_EQ(h.texts(), (std::vector<std::string>{"Done", "Boston Fern", c.justNow}))
        << "an empty caption shows no line";
    ASSERT_TRUE(h.tap(text("Done")));
    EXPECT_FALSE(fullFeed().selectedPost());

    ASSERT_TRUE(h.tap(h.findAll(label("Photo"))[1]));
    // Index 1 is the older post, and its texts run Done, name, age, caption.
    EXPECT_EQ(h.texts()[1], "Fern") << "the name when it was posted";
    EXPECT_EQ(h.texts()[3], "first leaf");
    ASSERT_TRUE(h.tap(text("Done")));
  }
  platform::testing::ScopedLocale locale("en_US");
  // Moving the clock on 26 hours makes the newest post read "yesterday" in en_US.
  h.clock().advance(26 * 3600);
  open(0);
  EXPECT_EQ(h.texts()[2], "yesterday");
}

TEST_F(PhotoPage, DeletingAsksFirstThenClosesThePageAndThePhotoLeavesGridAndStrip) {
  post(*fern);
  auto doomed = post(*fern);
  open(0);
  ASSERT_TRUE(h.tap(label("Delete Photo")));
  auto alert = h.alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert.prop("title"), "Delete Photo");
  EXPECT_EQ(alert.prop("message"),
            "Are you sure you want to delete this photo? This action cannot be undone.");
  ASSERT_TRUE(h.tapAlertButton("Cancel"));
  EXPECT_TRUE(onPage());
  // Cancel deletes nothing, so both posts are still stored.
  EXPECT_EQ(storedPosts().size(), 2u);

  ASSERT_TRUE(h.tap(label("Delete Photo")));
  ASSERT_TRUE(h.tapAlertButton("Delete"));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"✅ Photo deleted successfully"});
  EXPECT_FALSE(onPage());
  EXPECT_FALSE(fullFeed().selectedPost());
  ASSERT_EQ(storedPosts().size(), 1u);
  EXPECT_NE(storedPosts()[0], doomed);
  EXPECT_EQ(h.findAll(label("Photo")).size(), 1u) << "the grid";
  ASSERT_TRUE(h.tap(text("Done")));
  EXPECT_EQ(h.findAll(label("Photo")).size(), 1u) << "the strip";
  // The section header prints the count with no singular form, hence "1 photos".
  EXPECT_TRUE(h.exists(text("1 photos")));
}

TEST_F(PhotoPage, ADeleteThatCannotBeSavedIsLoggedAndKeepsThePageOpen) {
  post(*fern);
  open(0);
  // A change waiting for the automatic save goes into the same transaction as the delete, and
  // the full disk refuses it.
  fillDisk();
  app.context().insert(
      GrowthPost::create(fern->id(), testing::photoOf({1600, 1200}), "", "Fern", h.clock()));
  ASSERT_TRUE(h.tap(label("Delete Photo")));
  ASSERT_TRUE(h.tapAlertButton("Delete"));
  ASSERT_EQ(log.lines().size(), 1u) << log.lines()[1];
  EXPECT_TRUE(log.lines()[0].starts_with("❌ Error deleting photo: ")) << log.lines()[0];
  EXPECT_TRUE(onPage());
  // The failed delete keeps both the page and the full feed's selection, because `dismiss_` runs
  // only when the delete succeeds.
  EXPECT_TRUE(fullFeed().selectedPost());
}

}  // namespace
}  // namespace verdeo
