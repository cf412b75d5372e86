/*
 * Drives the Activities screen through a test harness with a virtual clock and a pinned time zone.
 * The parameterised suite runs each test in Rome and New York with "now" at local noon on the day
 * clocks spring forward, so stepping across days crosses a 23-hour day. Each test adds plants
 * through `AppHarness`, shows a fresh screen, taps the day arrows or "Done", advances the clock,
 * and checks the due list, the rendered texts, the stored dates, the widget snapshot or the
 * navigation stack. A separate test checks that the learning sections follow the care list and
 * where their pages open.
 */
#include "app/care/ActivitiesView.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/learn/AllChallenges.hpp"
#include "app/model/PlantStore.hpp"
#include "app/testing/AppHarness.hpp"
#include "platform/defaults/UserDefaults.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/photos/JpegEncoder.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace verdeo {
namespace {

using platform::Date;
using platform::ui::kind;
using platform::ui::label;
using platform::ui::symbol;
using platform::ui::text;
using platform::ui::TestHarness;

// The today screen in a pinned time zone, "now" at a chosen local moment: the day of a DST change,
// where a day is 23 hours long.
struct TodayScreen : ::testing::TestWithParam<const char*> {
  // Pairs each zone id with its spring-forward local day.
  struct Zone {
    const char* id;
    int year, month, day;  // the local day on which clocks spring forward
  };
  // Any id other than "Europe/Rome" falls through to New York.
  static Zone zone(std::string_view id) {
    return id == "Europe/Rome" ? Zone{"Europe/Rome", 2026, 3, 29}
                               : Zone{"America/New_York", 2026, 3, 8};
  }

  // Members are built in declaration order: the temporary directory first, then the pinned zone,
  // then the app harness. The harness therefore gets a live path and starts in the pinned zone.
  TodayScreen() : pinned(GetParam()), app(dir.path()) {
    const Zone z = zone(GetParam());
    // Noon on the DST day, so moving by one day lands on noon of the neighbouring day.
    app.h.clock().set(local(z.year, z.month, z.day, 12));
  }

  // Builds the local moment in the current zone. `value()` throws if the components cannot form a
  // date.
  Date local(int year, int month, int day, int hour) const {
    return platform::Calendar::current()
        .date({.year = year, .month = month, .day = day, .hour = hour, .minute = 0, .second = 0})
        .value();
  }
  // A negative count moves forward: `daysAgo(-1)` is the same local time tomorrow.
  Date daysAgo(int days) {
    return platform::Calendar::current().addingDays(-days, app.h.clock().now()).value();
  }
  // Each call builds a new screen, so `dayOffset` and the row flags start fresh.
  void show() {
    screen = std::make_unique<ActivitiesView>(app.environment);
    app.h.show([this] { return screen->body(); });
  }
  // Reads the due names straight from `duePlants()`, not from the rendered view.
  std::vector<std::string> listed() {
    std::vector<std::string> names;
    for (const auto& plant : screen->duePlants()) names.push_back(plant->name());
    return names;
  }
  // Returns whether the harness found and tapped the arrow with that accessibility label.
  bool tapDay(int by) { return app.h.tap(label(by < 0 ? "Previous day" : "Next day")); }

  platform::testing::TempDirectory dir;
  platform::testing::ScopedTimeZone pinned;
  AppHarness app;
  std::unique_ptr<ActivitiesView> screen;
};

// The steps move the offset through 1, 2, 1, 0, -1. The add card stays up on every day, and
// "Today's Care" shows only at 0.
TEST_P(TodayScreen, WithNoPlantsEveryDayShowsTheAddCardAndTheTitleFollowsTheDay) {
  show();
  auto& h = app.h;
  EXPECT_TRUE(h.exists(text("Today's Care")));
  EXPECT_TRUE(h.exists(text("Add your first plant")));
  EXPECT_TRUE(h.exists(text("Tap + button to add your plant")));
  for (int step : {1, 1, -1, -1, -1}) {
    ASSERT_TRUE(tapDay(step));
    const bool today = screen->dayOffset == 0;
    EXPECT_EQ(h.exists(text("Today's Care")), today);
    EXPECT_EQ(h.exists(text("Scheduled Care")), !today);
    EXPECT_TRUE(h.exists(text("Add your first plant"))) << "offset " << screen->dayOffset;
  }
}

// Element 0 of the texts is the day title and element 1 is the date line. Offsets visited: 0
// "Today", -1 "Yesterday", -2 the date itself, three steps forward to 1 "Tomorrow", then 2 the
// date again.
TEST_P(TodayScreen, DayTitlesSayYesterdayAndTomorrowOnlyOneStepAway) {
  show();
  auto& h = app.h;
  const auto titles = [&] { return std::vector<std::string>{h.texts()[0], h.texts()[1]}; };
  EXPECT_EQ(titles()[0], "Today");
  const std::string todayLine = titles()[1];
  ASSERT_TRUE(tapDay(-1));
  EXPECT_EQ(titles()[0], "Yesterday");
  ASSERT_TRUE(tapDay(-1));
  EXPECT_EQ(titles()[0], titles()[1]) << "two days back the title is the formatted date";
  EXPECT_NE(titles()[1], todayLine);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapDay(1));
  EXPECT_EQ(titles()[0], "Tomorrow");
  ASSERT_TRUE(tapDay(1));
  EXPECT_EQ(titles()[0], titles()[1]);
}

// Cared for at noon today, the fern is due only from tomorrow. Done there stamps tomorrow's noon,
// which hides it both today and tomorrow. It is due again at offset 2.
TEST_P(TodayScreen, ADailyPlantCaredForTodayIsDueTomorrowAndDoneThereMovesItsCareADayAhead) {
  const Date caredAt = app.h.clock().now();
  auto fern = app.addPlant("Fern", CareFrequency::daily, caredAt);
  show();
  auto& h = app.h;
  EXPECT_TRUE(listed().empty());
  EXPECT_TRUE(h.exists(text("All caught up!")));
  EXPECT_TRUE(h.exists(text("No plants need care")));
  ASSERT_TRUE(tapDay(1));
  EXPECT_EQ(listed(), std::vector<std::string>{"Fern"});
  EXPECT_TRUE(h.exists(text("Daily care")));
  EXPECT_TRUE(h.exists(symbol("leaf.fill"))) << "no photo: the leaf picture";

  ASSERT_TRUE(h.tap(text("Done")));
  EXPECT_TRUE(h.exists(kind("progress"))) << "the button shows its progress at once";
  EXPECT_EQ(fern->lastCareDate(), caredAt) << "nothing happens before 0.1 s";
  h.advance(0.1);
  EXPECT_EQ(fern->lastCareDate(), daysAgo(-1));
  EXPECT_FALSE(h.exists(text("Fern")));
  EXPECT_TRUE(h.exists(text("All caught up!")));
  ASSERT_TRUE(tapDay(-1));
  EXPECT_TRUE(listed().empty()) << "nor today: the care is dated tomorrow";
  ASSERT_TRUE(tapDay(1));
  ASSERT_TRUE(tapDay(1));
  EXPECT_EQ(listed(), std::vector<std::string>{"Fern"}) << "due again the day after";
}

// Cared for today, a weekly plant shows at offsets 7 and 14 among 0 through 15. Day 8 shows the
// "All caught up!" card.
TEST_P(TodayScreen, AWeeklyPlantIsListedOnlyEverySeventhDay) {
  app.addPlant("Cactus", CareFrequency::weekly, app.h.clock().now());
  show();
  std::vector<int> due;
  for (int day = 0; day <= 15; ++day) {
    if (!listed().empty()) due.push_back(day);
    if (day == 8) {
      EXPECT_TRUE(app.h.exists(text("All caught up!")));
    }
    ASSERT_TRUE(tapDay(1));
  }
  EXPECT_EQ(due, (std::vector<int>{7, 14}));
}

// Taps land at t, t and t+0.05, and the clock ends at t+0.15. The single mark happens at t+0.1,
// which is 0.05 before the final "now". The third tap is turned away because the first tap's flag
// is still set.
TEST_P(TodayScreen, TwoQuickTapsOnDoneMarkTheCareOnce) {
  auto fern = app.addPlant("Fern", CareFrequency::daily, daysAgo(3));
  show();
  auto& h = app.h;
  const std::string handler = h.find(kind("button") && platform::ui::containing(text("Done")))
                                  .json()["on"]["tap"];
  h.send(handler);
  h.send(handler);
  h.advance(0.05);
  h.send(handler);
  h.advance(0.1);
  // Marked once, by the first tap's step 0.1 s after it.
  EXPECT_NEAR(fern->lastCareDate().referenceSeconds(),
              h.clock().now().addingSeconds(-0.05).referenceSeconds(), 1e-6);
  h.advance(1);
  EXPECT_TRUE(listed().empty());
}

// No explicit save is made. After 1 s the store is reopened on a separate queue and must still
// hold the date written by "Done".
TEST_P(TodayScreen, DoneReachesTheDiskByAutomaticSavingAlone) {
  auto fern = app.addPlant("Fern", CareFrequency::daily, daysAgo(2));
  show();
  ASSERT_TRUE(app.h.tap(text("Done")));
  app.h.advance(0.1);
  const Date cared = fern->lastCareDate();
  app.h.advance(1);
  platform::VirtualMainQueue otherQueue(app.h.clock());
  auto reopened = openPlantStore(dir.path() / "app" / "Verdeo.store", otherQueue);
  ASSERT_TRUE(reopened);
  auto plants = fetchAllPlants(reopened.value()->mainContext()).value();
  ASSERT_EQ(plants.size(), 1u);
  EXPECT_EQ(plants[0]->lastCareDate(), cared);
}

// Calendar and Settings each push one route, which is popped again. Plus presents the editor with
// a light impact. The sheet cannot be swiped away and closes only through "Cancel".
TEST_P(TodayScreen, ToolbarLinksPushTheirPagesAndPlusPresentsTheEditorWithAHaptic) {
  show();
  auto& h = app.h;
  ASSERT_TRUE(h.tap(label("Calendar")));
  EXPECT_EQ(screen->navigationPath.count(), 1u);
  ASSERT_TRUE(h.pop());
  ASSERT_TRUE(h.tap(label("Settings")));
  EXPECT_EQ(screen->navigationPath.routes(),
            std::vector<ActivitiesRoute>{ActivitiesLink::settings});
  ASSERT_TRUE(h.pop());
  ASSERT_TRUE(h.tap(label("Add Plant")));
  EXPECT_TRUE(screen->showingAddPlant());
  EXPECT_EQ(h.haptics(), std::vector<std::string>{"impact:light"});
  EXPECT_TRUE(h.exists(platform::ui::placeholder("Plant Name (e.g. Kelly)")));
  EXPECT_FALSE(h.dismissSheet()) << "the editor cannot be swiped away";
  ASSERT_TRUE(h.tap(text("Cancel")));
  EXPECT_FALSE(screen->showingAddPlant());
}

TEST_P(TodayScreen, TheDayFollowsTheHostZoneWhenItChanges) {
  // Cared for at 08:00 and now 23:30, the same local day; in Tokyo the care fell on that day's
  // afternoon or evening and "now" is already the next morning.
  const Zone z = zone(GetParam());
  // The care is at 08:00 on the day before the DST change, and the clock is set to 23:30 that same
  // day.
  app.addPlant("Fern", CareFrequency::daily, local(z.year, z.month, z.day - 1, 8));
  app.h.clock().set(local(z.year, z.month, z.day - 1, 23).addingSeconds(1800));
  show();
  EXPECT_TRUE(listed().empty());
  setenv("TZ", "Asia/Tokyo", 1);
  // One step forward and one back re-render the screen and return `dayOffset` to 0. The list is
  // then checked for today in the new zone.
  ASSERT_TRUE(tapDay(1));  // the zone is looked at on every turn
  ASSERT_TRUE(tapDay(-1));
  EXPECT_EQ(app.environment.calendar().timeZoneId(), "Asia/Tokyo");
  EXPECT_EQ(listed(), std::vector<std::string>{"Fern"});
  EXPECT_TRUE(app.h.exists(text("Fern")));
}

// Drops every non-alphanumeric character, so "Europe/Rome" becomes "EuropeRome", a valid gtest
// name suffix.
std::string zoneName(const ::testing::TestParamInfo<const char*>& zone) {
  std::string name = zone.param;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
}
TEST_P(TodayScreen, APhotoShowsWhenItDecodesAndTheLeafOtherwise) {
  // A tiny 4×4 three-channel image is encoded as a JPEG so one plant has photo data that decodes.
  platform::photos::Image pixels{{4, 4}, std::vector<std::uint8_t>(4 * 4 * 3, 0x80)};
  auto jpeg = platform::photos::encodeJpeg(pixels, 0.8).value();
  auto good = app.addPlant("Fern", CareFrequency::daily, daysAgo(1));
  auto bad = app.addPlant("Ivy", CareFrequency::daily, daysAgo(1));
  good->setImageData(jpeg);
  // Cut to its first 40 bytes, Ivy's data fails to decode, so its row falls back to the leaf
  // symbol.
  bad->setImageData(platform::store::Bytes(jpeg.begin(), jpeg.begin() + 40));  // cut short
  ASSERT_TRUE(app.context().save());
  show();
  auto& h = app.h;
  const auto row = [&](const char* name) {
    return h.find(kind("hstack") && platform::ui::containing(text(name)));
  };
  EXPECT_EQ(TestHarness::find(kind("image"), row("Fern")).prop("src"), good->imageURL());
  EXPECT_FALSE(TestHarness::find(kind("image"), row("Ivy")));
  EXPECT_TRUE(TestHarness::find(symbol("leaf.fill"), row("Ivy")));
  // Two rows were shown, and each led to one photo check.
  EXPECT_EQ(app.photoChecks.size(), 2u);
}

TEST_P(TodayScreen, TheWidgetSnapshotFollowsAppearanceTheListAndDoneButNotAFieldEdit) {
  auto& h = app.h;
  // The names and last care dates of the snapshot, in its order.
  auto snapshot = [&] {
    // Reads the widget records from the shared defaults suite. A missing key parses as empty
    // bytes.
    auto bytes = platform::UserDefaults::suite(dir.path(), "group.app.verdeo")
                     ->dataForKey("widgetPlants")
                     .value_or(platform::Bytes{});
    std::vector<std::pair<std::string, double>> plants;
    for (const auto& record : platform::Json::parse(bytes.begin(), bytes.end()))
      plants.emplace_back(record["name"], record["lastCareDate"]);
    return plants;
  };
  using Snapshot = std::vector<std::pair<std::string, double>>;
  // Expected reload counts: one on appearance, one when Basil is added, none for the rename, one
  // for the deletion, one for "Done".
  auto fern = app.addPlant("Fern", CareFrequency::daily, daysAgo(3));
  const double fernCare = fern->lastCareDate().referenceSeconds();
  EXPECT_EQ(app.widgetCenter.reloadRequests(), 0);
  show();
  EXPECT_EQ(app.widgetCenter.reloadRequests(), 1) << "on appearance";
  EXPECT_EQ(snapshot(), (Snapshot{{"Fern", fernCare}}));

  auto basil = app.addPlant("Basil", CareFrequency::weekly, daysAgo(1));
  h.advance(0);
  EXPECT_EQ(app.widgetCenter.reloadRequests(), 2) << "a plant added";
  EXPECT_EQ(snapshot().size(), 2u);

  fern->setName("Big Fern");
  (void)app.context().save();
  h.advance(1);
  EXPECT_EQ(app.widgetCenter.reloadRequests(), 2) << "a field edit is no change of the list";
  // The rename reaches the snapshot only at the next list change, the deletion below.
  EXPECT_EQ(snapshot().at(0).first, "Fern");

  app.context().remove(basil);
  (void)app.context().save();
  h.advance(0);
  EXPECT_EQ(app.widgetCenter.reloadRequests(), 3) << "a plant deleted";
  EXPECT_EQ(snapshot(), (Snapshot{{"Big Fern", fernCare}}));

  // Care marked done two days ahead carries that day's moment.
  ASSERT_TRUE(tapDay(1));
  // The offset is now 2, so "Done" stamps a moment two days ahead, as `shifted` computes.
  ASSERT_TRUE(tapDay(1));
  ASSERT_TRUE(h.tap(text("Done")));
  h.advance(0.1);
  EXPECT_EQ(app.widgetCenter.reloadRequests(), 4) << "care marked done";
  const Date shifted = platform::Calendar::current().addingDays(2, h.clock().now()).value();
  EXPECT_EQ(snapshot(), (Snapshot{{"Big Fern", shifted.referenceSeconds()}}));
  EXPECT_EQ(screen->dayOffset, 2) << "done keeps the day shown";
}

INSTANTIATE_TEST_SUITE_P(Zones, TodayScreen, ::testing::Values("Europe/Rome", "America/New_York"),
                         zoneName);

// On the today screen the learning sections come after the care list, in order. An article tap
// pushes a `LearnRoute` onto the today stack. The second "See All" opens a sheet whose rows push
// inside the sheet, which leaves the stack empty.
TEST(TodayScreenLearning, TheSectionsFollowTheCareListAndOpenTheirPagesOnTheTodayStack) {
  platform::testing::TempDirectory dir;
  platform::testing::ScopedTimeZone rome("Europe/Rome");
  AppHarness app(dir.path());
  ActivitiesView screen(app.environment);
  auto& h = app.h;
  h.show([&] { return screen.body(); });
  const auto texts = h.texts();
  const auto at = [&](const char* t) { return std::find(texts.begin(), texts.end(), t); };
  EXPECT_LT(at("Today's Care"), at("Challenges 101"));
  EXPECT_LT(at("Challenges 101"), at("Ultimate kitchen herb haven"));
  EXPECT_LT(at("Organic fresh harvest table"), at("Plant Essentials"));
  EXPECT_LT(at("Plant Essentials"), at("Proper watering 101"));

  ASSERT_TRUE(h.tap(text("Ultimate kitchen herb haven")));
  EXPECT_EQ(screen.navigationPath.routes(),
            std::vector<ActivitiesRoute>{LearnRoute::to(allChallenges()[0])});
  EXPECT_TRUE(h.exists(text("Step by step guide")));
  ASSERT_TRUE(h.pop());
  ASSERT_TRUE(h.tap(h.findAll(kind("button") && platform::ui::containing(text("See All")))[1]));
  EXPECT_TRUE(h.exists(text("Repotting and root health")));
  EXPECT_TRUE(screen.navigationPath.isEmpty()) << "the sheet's rows push inside the sheet";
}

}  // namespace
}  // namespace verdeo
