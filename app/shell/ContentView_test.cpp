/*
 * Moves the activities tab two days ahead, switches to plants and back, and expects the day offset
 * back at today with one light impact per change.
 */
#include "app/shell/ContentView.hpp"

#include <gtest/gtest.h>

#include "app/testing/AppHarness.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace verdeo {
namespace {

using platform::ui::label;
using platform::ui::text;

TEST(ContentView, TabsAreStacksAndComingBackToTheFirstShowsTodayAgain) {
  platform::testing::TempDirectory dir;
  platform::testing::ScopedTimeZone rome("Europe/Rome");
  AppHarness app(dir.path());
  ContentView tabs(app.environment);
  auto& h = app.h;
  h.show([&] { return tabs.body(); });
  EXPECT_EQ(h.find(platform::ui::kind("page")).prop("title"), "Activities");
  ASSERT_TRUE(h.tap(label("Next day")));
  ASSERT_TRUE(h.tap(label("Next day")));
  EXPECT_EQ(tabs.activities().dayOffset, 2);
  ASSERT_TRUE(h.selectTab(1));
  // The plants tab's page has no title; its toolbar leads to the growth feed.
  EXPECT_TRUE(h.exists(text("Growth Feed")));
  ASSERT_TRUE(h.selectTab(0));
  // After returning, the offset is 0 and "Today" shows, although two taps had moved it to 2.
  EXPECT_EQ(tabs.activities().dayOffset, 0);
  EXPECT_TRUE(h.exists(text("Today")));
  EXPECT_EQ(h.haptics(), (std::vector<std::string>{"impact:light", "impact:light"}));
}

}  // namespace
}  // namespace verdeo
