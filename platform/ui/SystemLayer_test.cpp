/*
 * Drives SystemLayer through a TestHarness that shows a one-button counting app underneath it.
 * Changes to the layer are made from tasks on the main queue, and the clock is advanced by hand.
 * The tests check that the app's tree and handlers stay untouched while the layer is up, and that
 * banners expire and are capped. They also check that permission questions are answered one at a
 * time, that the rating prompt appears only in the foreground, and that the settings page changes
 * the permission until the person goes back.
 */
#include "platform/ui/SystemLayer.hpp"

#include <gtest/gtest.h>

#include "platform/ui/Content.hpp"
#include "platform/ui/Controls.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/TestHarness.hpp"

namespace platform::ui {
namespace {

struct CountingView {
  int taps = 0;
  View body() const {
    return VStack({Text("Taps: " + std::to_string(taps)),
                   Button("Tap", action(this, [](CountingView& s) { ++s.taps; }))});
  }
};

struct Fixture {
  TestHarness h;
  CountingView app;
  // Declared after h, so member initialisation order guarantees the harness exists before its
  // runtime is asked for the layer.
  SystemLayer& layer = h.runtime().systemLayer();
  Fixture() {
    // Only the app's root is shown here; the runtime draws the system layer over it separately.
    h.show([this] { return app.body(); });
  }
  // The system layer changes from work on the main queue, like a delivery does.
  void onMainQueue(Task task) {
    // advance(0) runs the queued task and the render that follows it without moving the clock.
    h.queue().async(std::move(task));
    h.advance(0);
  }
};

TEST(SystemLayer, ABannerShowsAboveTheAppWhoseTreeAndHandlersStayAsTheyWere) {
  Fixture f;
  // A snapshot of the app's tree, compared after the banner to show the banner lives in the
  // separate system tree.
  const std::string alone = f.h.runtime().rootJson();
  f.onMainQueue([&] { f.layer.showBanner("Verdeo", "Time to take care of your Fern! 💚"); });
  // The app's texts come first and the banner's after them.
  EXPECT_EQ(f.h.texts(), (std::vector<std::string>{"Taps: 0", "Tap", "Verdeo",
                                                   "Time to take care of your Fern! 💚"}));
  EXPECT_EQ(f.h.runtime().rootJson(), alone) << "the app's tree is carried unchanged";
  EXPECT_FALSE(f.h.runtime().systemJson().empty());
  // A banner does not block taps on the app beneath it.
  ASSERT_TRUE(f.h.tap(text("Tap")));
  EXPECT_EQ(f.app.taps, 1);

  // At 4.5 seconds the banner is still shown; the next half second reaches kBannerSeconds and its
  // timer removes it.
  f.h.advance(SystemLayer::kBannerSeconds - 0.5);
  EXPECT_TRUE(f.h.exists(text("Verdeo")));
  f.h.advance(0.5);
  EXPECT_FALSE(f.h.exists(text("Verdeo")));
  EXPECT_TRUE(f.h.runtime().systemJson().empty()) << "with nothing to show there is no layer";
}

TEST(SystemLayer, ATappedBannerLeavesAtOnceAndTheNewestIsOnTop) {
  Fixture f;
  f.onMainQueue([&] { f.layer.showBanner("Verdeo", "first"); });
  // The first banner was shown at 0 and the second at 2. After the tap, advancing 3 more seconds
  // reaches 5, when the first one expires.
  f.h.advance(2);
  f.onMainQueue([&] { f.layer.showBanner("Verdeo", "second"); });
  EXPECT_EQ(f.h.texts(),
            (std::vector<std::string>{"Taps: 0", "Tap", "Verdeo", "second", "Verdeo", "first"}));
  ASSERT_TRUE(f.h.tap(text("second")));
  EXPECT_FALSE(f.h.exists(text("second")));
  f.h.advance(SystemLayer::kBannerSeconds - 2);
  EXPECT_FALSE(f.h.exists(text("first")));
  EXPECT_FALSE(f.layer.isShowing());

  f.onMainQueue([&] {
    // Four banners in one task against a cap of three: "1" is pushed out and the newest, "4", is
    // listed first.
    for (const char* body : {"1", "2", "3", "4"}) f.layer.showBanner("Verdeo", body);
  });
  EXPECT_EQ(f.h.texts(), (std::vector<std::string>{"Taps: 0", "Tap", "Verdeo", "4", "Verdeo", "3",
                                                   "Verdeo", "2"}));
}

TEST(SystemLayer, ThePermissionQuestionTakesAnAnswerAndNothingElse) {
  Fixture f;
  std::vector<bool> answers;
  f.onMainQueue([&] {
    f.layer.askNotificationPermission("Verdeo", [&](bool allowed) { answers.push_back(allowed); });
    // The second question is queued while the first is on screen.
    f.layer.askNotificationPermission("Verdeo", [&](bool allowed) { answers.push_back(allowed); });
  });
  NodeRef alert = f.h.alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert.prop("title"), "\u201CVerdeo\u201D Would Like to Send You Notifications");
  EXPECT_FALSE(alert.prop("message").get<std::string>().empty());
  // While the alert is up, the app's button cannot be reached.
  EXPECT_FALSE(f.h.tap(text("Tap"))) << "the app lies beneath the question";

  // A raw dismiss event sent the way a display would send it; the alert's binding ignores it.
  f.h.send(alert.id() + ":dismiss");
  ASSERT_TRUE(f.h.alert()) << "the question cannot be dismissed without an answer";
  ASSERT_TRUE(f.h.tapAlertButton("Don't Allow"));
  EXPECT_EQ(answers, std::vector<bool>{false});
  ASSERT_TRUE(f.h.alert()) << "the second question comes next";
  ASSERT_TRUE(f.h.tapAlertButton("Allow"));
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_FALSE(f.h.alert());
  EXPECT_TRUE(f.h.tap(text("Tap")));
}

TEST(SystemLayer, TheRatingPromptShowsOnlyInTheForegroundAndAnyAnswerClosesIt) {
  Fixture f;
  f.onMainQueue([&] { f.layer.requestReview("Verdeo"); });
  EXPECT_FALSE(f.h.exists(text("Enjoying Verdeo?"))) << "no display in the foreground";
  EXPECT_EQ(f.layer.reviewPromptCount(), 0u);

  // Called directly, not through the queue, as the display server would do.
  f.layer.setForeground(true);
  for (const char* answer : {"Not Now", "3 stars"}) {
    f.onMainQueue([&] { f.layer.requestReview("Verdeo"); });
    EXPECT_TRUE(f.h.exists(text("Enjoying Verdeo?")));
    for (const char* star : {"1 star", "2 stars", "3 stars", "4 stars", "5 stars"})
      EXPECT_TRUE(f.h.exists(label(star))) << star;
    // "Not Now" is found by its text, while stars are found only by their accessibility labels.
    ASSERT_TRUE(f.h.tap(answer == std::string("Not Now") ? text(answer) : label(answer)));
    EXPECT_FALSE(f.h.exists(text("Enjoying Verdeo?")));
    // Only the app's two texts remain, so answering the prompt left the app's state untouched.
    EXPECT_EQ(f.h.texts(), (std::vector<std::string>{"Taps: 0", "Tap"})) << "the app hears nothing";
  }
  EXPECT_EQ(f.layer.reviewPromptCount(), 2u);

  // The prompt is raised in the foreground and then the app goes to the background, which drops
  // it.
  f.onMainQueue([&] { f.layer.requestReview("Verdeo"); });
  f.layer.setForeground(false);
  f.h.render();
  EXPECT_FALSE(f.h.exists(text("Enjoying Verdeo?"))) << "a hidden prompt is not kept";
}

TEST(SystemLayer, TheAppSettingsPageShowsAndChangesThePermissionUntilThePersonGoesBack) {
  Fixture f;
  bool allowed = false;
  std::vector<bool> changes;
  // Before any settings are registered, the settings URL cannot be opened.
  EXPECT_FALSE(f.h.runtime().canOpenURL(Runtime::openSettingsURLString));
  f.layer.setAppSettings({"Verdeo", [&] { return allowed; },
                          [&](bool on) {
                            allowed = on;
                            changes.push_back(on);
                          }});
  // Opening the settings URL shows the platform's page instead of recording an outside URL, as the
  // check of openedURLs confirms below.
  f.onMainQueue([&] { f.h.runtime().openURL(std::string(Runtime::openSettingsURLString)); });
  EXPECT_TRUE(f.layer.isShowingAppSettings());
  ASSERT_TRUE(f.h.setToggle(label("Notifications"), true));
  ASSERT_TRUE(f.h.setToggle(label("Notifications"), false));
  // Each toggle reaches the device's setter, so both changes are recorded in order.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_EQ(f.h.runtime().openedURLs(), std::vector<std::string>{}) << "nothing left the device";
  ASSERT_TRUE(f.h.tap(label("Back to Verdeo")));
  EXPECT_FALSE(f.layer.isShowing());
  ASSERT_TRUE(f.h.tap(text("Tap")));
  EXPECT_EQ(f.app.taps, 1);
}

}  // namespace
}  // namespace platform::ui
