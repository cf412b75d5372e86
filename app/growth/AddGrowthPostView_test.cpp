/*
 * Drives the new-post sheet through the growth feed in a test harness. open shows the feed, taps
 * Fern's add-photo button and returns the sheet held by the feed's first section. The tests pick
 * photos with or without a crop, type a caption, tap Post and advance the test clock. They then
 * check the stored posts, the log lines, and whether the sheet's heading still shows. The cases
 * are: Post disabled without a photo, the half-second wait, saving at the cropped or original
 * size, Cancel before and during the wait, and a failed save.
 */
#include "app/growth/AddGrowthPostView.hpp"

#include "app/growth/GrowthFeedView.hpp"
#include "app/growth/GrowthJournal_test.hpp"
#include "platform/photos/ImageDecoder.hpp"

namespace verdeo {
namespace {

using platform::photos::PixelSize;
using platform::ui::kind;
using platform::ui::label;
using platform::ui::placeholder;
using platform::ui::TestHarness;
using platform::ui::text;
using testing::Bytes;

struct NewPost : testing::GrowthJournal {
  std::unique_ptr<GrowthFeedView> feed;
  std::shared_ptr<Plant> fern = plant("Fern");

  // The feed, and the new-post sheet opened from Fern's card.
  AddGrowthPostView& open() {
    feed = std::make_unique<GrowthFeedView>(app.environment);
    // The closure renders nothing once feed is reset; the cancel test uses this to remove the
    // presenter during the wait.
    h.show([this] { return feed ? feed->body() : platform::ui::View(); });
    EXPECT_TRUE(h.tap(label("Add photo of Fern"))) << h.lastError();
    EXPECT_TRUE(sheetIsOpen());
    return *sheet();
  }
  // Fern is the only plant, so its card is the feed's first section and owns the sheet.
  AddGrowthPostView* sheet() const { return feed->sections()[0]->addPostView(); }
  bool sheetIsOpen() const { return h.exists(text("Adding photo to:")); }
  std::string postLabel() {
    auto button = h.find(label("Post"));
    // The dump of the Post button includes its text colour, which the tests search for the gray
    // and white forms.
    return TestHarness::dump(button);
  }
};

TEST_F(NewPost, SaysWhichPlantAndKeepsPostDisabledAndGrayUntilAPhotoIsPicked) {
  auto& sheet = open();
  EXPECT_EQ(h.find(kind("page")).prop("title"), "New Post");
  EXPECT_EQ(h.texts(),
            (std::vector<std::string>{"Cancel", "Post", "Adding photo to:", "Fern", "Add Photo",
                                      "Tap to add photo", "Caption (optional but useful)"}));
  EXPECT_TRUE(h.exists(placeholder("How's your plant doing?")));
  EXPECT_FALSE(h.tap(label("Post")));
  EXPECT_NE(postLabel().find("rgba(142,142,147,1)"), std::string::npos) << postLabel();

  // A file that is no image gives nothing: Post stays disabled.
  ASSERT_TRUE(pick(Bytes{'G', 'I', 'F', '8', '9', 'a'}, platform::photos::PixelRect{0, 0, 1, 1}));
  EXPECT_FALSE(sheet.selectedImage);
  EXPECT_FALSE(h.tap(label("Post")));

  ASSERT_TRUE(pick(testing::photoOf({120, 80}), platform::photos::PixelRect{20, 0, 80, 80}));
  ASSERT_TRUE(sheet.selectedImage);
  EXPECT_TRUE(h.exists(label("Selected photo")));
  EXPECT_FALSE(h.exists(text("Tap to add photo")));
  EXPECT_NE(postLabel().find("rgba(255,255,255,1)"), std::string::npos) << postLabel();
}

TEST_F(NewPost, PostWaitsHalfASecondGuardedThenSavesTheFramedSquareAndCloses) {
  auto& sheet = open();
  // A 1200 by 900 photo cropped to a 900-pixel square starting at x = 150, so the stored image
  // checks as 900 by 900.
  ASSERT_TRUE(pick(testing::photoOf({1200, 900}), platform::photos::PixelRect{150, 0, 900, 900}));
  ASSERT_TRUE(h.type(placeholder("How's your plant doing?"), "  new leaf \n"));
  ASSERT_TRUE(h.tap(label("Post")));
  EXPECT_TRUE(sheet.isPosting);
  EXPECT_TRUE(h.exists(label("Posting"))) << "the spinner in place of the word";
  EXPECT_FALSE(h.tap(label("Post"))) << "a second tap is impossible while posting";
  // At 0.4 s nothing is stored and the sheet is still open; the next 0.1 s reaches the 0.5 s
  // delay, and only then is the post saved and the sheet closed.
  h.advance(0.4);
  EXPECT_TRUE(storedPosts().empty());
  EXPECT_TRUE(sheetIsOpen());

  h.advance(0.1);
  auto posts = storedPosts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]->plantID(), fern->id());
  EXPECT_EQ(posts[0]->plantName(), "Fern");
  EXPECT_EQ(posts[0]->caption(), "  new leaf \n") << "exactly as typed";
  EXPECT_EQ(platform::photos::checkImage(*posts[0]->imageData()).value(), (PixelSize{900, 900}));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"✅ Growth post saved for Fern"});
  EXPECT_FALSE(sheetIsOpen()) << "the sheet closed";
  EXPECT_TRUE(h.exists(text("1 photos")));
}

TEST_F(NewPost, APhotoWhoseEditWasSkippedIsSavedAtItsOwnProportions) {
  open();
  // With no crop rectangle, the photo keeps its own 90 by 160 size.
  ASSERT_TRUE(pick(testing::photoOf({90, 160}), std::nullopt));
  ASSERT_TRUE(h.tap(label("Post")));
  h.advance(0.5);
  auto posts = storedPosts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]->caption(), "");
  EXPECT_EQ(platform::photos::checkImage(*posts[0]->imageData()).value(), (PixelSize{90, 160}));
}

TEST_F(NewPost, CancelBeforePostSavesNothingButCancelDuringTheWaitStillSaves) {
  open();
  ASSERT_TRUE(pick(testing::photoOf({40, 40}), std::nullopt));
  ASSERT_TRUE(h.tap(text("Cancel")));
  EXPECT_FALSE(sheetIsOpen());
  // Advancing a full second after Cancel shows that no delayed post was started.
  h.advance(1);
  EXPECT_TRUE(storedPosts().empty());

  // Cancel during the wait closes the sheet at once; the post is made when the wait ends.
  open();
  ASSERT_TRUE(pick(testing::photoOf({40, 40}), std::nullopt));
  ASSERT_TRUE(h.tap(label("Post")));
  ASSERT_TRUE(h.tap(text("Cancel")));
  EXPECT_FALSE(sheetIsOpen());
  h.advance(0.5);
  EXPECT_EQ(storedPosts().size(), 1u);

  // Even when the feed that presented the sheet is gone by then.
  open();
  ASSERT_TRUE(pick(testing::photoOf({40, 40}), std::nullopt));
  ASSERT_TRUE(h.tap(label("Post")));
  // Resetting the feed and rendering removes both the presenting feed and its sheet before the
  // delay ends. The post is still stored, making two in total, each with its own log line.
  feed.reset();
  h.render();
  h.advance(0.5);
  EXPECT_EQ(storedPosts().size(), 2u);
  EXPECT_EQ(log.lines(), std::vector<std::string>(2, "✅ Growth post saved for Fern"));
}

TEST_F(NewPost, AFailedSaveIsLoggedAndTheSheetClosesAllTheSame) {
  open();
  ASSERT_TRUE(pick(testing::photoOf({1600, 1200}), platform::photos::PixelRect{0, 0, 1200, 1200}));
  // fillDisk makes the save fail. The single log line carries the error, which mentions "full",
  // and the sheet still closes because the closing step runs after the handler.
  fillDisk();
  ASSERT_TRUE(h.tap(label("Post")));
  h.advance(0.5);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.lines()[0].starts_with("❌ Error saving growth post: ")) << log.lines()[0];
  EXPECT_NE(log.lines()[0].find("full"), std::string::npos) << log.lines()[0];
  EXPECT_FALSE(sheetIsOpen());
}

}  // namespace
}  // namespace verdeo
