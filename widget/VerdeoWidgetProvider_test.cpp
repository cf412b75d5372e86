/*
 * Tests the due rule, the reload instant and the provider. The rule and reload tests run once in
 * Rome and once in New York, with the zone pinned for each test, so daylight-saving days fall on
 * different dates. The provider tests pin Rome, set a manual clock to 23:00 on 16 March 2026 and
 * write snapshots into a temporary data directory through UserDefaults, the way the provider later
 * reads them.
 */
#include "widget/VerdeoWidgetProvider.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/defaults/UserDefaults.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace verdeo::widget {
namespace {

using platform::Calendar;
using platform::Date;

// A local wall-clock instant in the pinned zone, at noon unless an hour is given.
Date local(int year, int month, int day, int hour = 12, int minute = 0) {
  return Calendar::current()
      .date({.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = 0})
      .value();
}

// A plant with a random id and no image.
WidgetPlant plant(std::string name, CareFrequency frequency, Date lastCare) {
  return {platform::Uuid::random(), std::move(name), frequency, lastCare, std::nullopt};
}

// Parameterised by zone name; the member keeps that zone for the whole test.
struct InZone : ::testing::TestWithParam<const char*> {
  platform::testing::ScopedTimeZone pinned{GetParam()};
};

TEST_P(InZone, TheDueRuleFollowsTheCalendarDayOfTheLastCare) {
  struct Case {
    const char* what;
    CareFrequency frequency;
    Date lastCare;
    Date today;
    bool due;
  };
  const Date today = local(2026, 3, 16, 9);
  // Today is 16 March 2026 at 09:00. daysAgo steps back whole calendar days and then sets the
  // wall-clock hour, so a negative count gives a future day, e.g. daysAgo(-1) is 17 March at noon.
  auto daysAgo = [&](int days, int hour = 12) {
    auto day = Calendar::current().addingDays(-days, today).value();
    auto c = Calendar::current().components(day);
    return local(*c.year, *c.month, *c.day, hour);
  };
  // Daily is due for any earlier day, even after a care at 23:00 yesterday, but not for today or
  // tomorrow. Weekly is due only at 7 and 14 days. The monthly cases follow 31 January through a
  // short and a leap February. 16 February 2025 is the 13th monthly step before today, the last
  // the horizon reaches, while 16 January 2025 needs a 14th. In New York the daylight change of 8
  // March lies inside the last case's month, which must still land on 16 March.
  const Case cases[] = {
      {"daily, yesterday", CareFrequency::daily, daysAgo(1, 23), today, true},
      {"daily, a week ago", CareFrequency::daily, daysAgo(7), today, true},
      {"daily, today", CareFrequency::daily, daysAgo(0, 0), today, false},
      {"daily, tomorrow", CareFrequency::daily, daysAgo(-1), today, false},
      {"weekly, 6 days", CareFrequency::weekly, daysAgo(6), today, false},
      {"weekly, 7 days at 23:00", CareFrequency::weekly, daysAgo(7, 23), today, true},
      {"weekly, 8 days", CareFrequency::weekly, daysAgo(8), today, false},
      {"weekly, 13 days", CareFrequency::weekly, daysAgo(13), today, false},
      {"weekly, 14 days", CareFrequency::weekly, daysAgo(14), today, true},
      {"weekly, today", CareFrequency::weekly, daysAgo(0), today, false},
      // 31 January drifts to the end of February, then stays on that day.
      {"monthly, 31 Jan on 28 Feb", CareFrequency::monthly, local(2026, 1, 31), local(2026, 2, 28),
       true},
      {"monthly, 31 Jan on 28 Mar", CareFrequency::monthly, local(2026, 1, 31), local(2026, 3, 28),
       true},
      {"monthly, 31 Jan on 31 Mar", CareFrequency::monthly, local(2026, 1, 31), local(2026, 3, 31),
       false},
      {"monthly, leap year 29 Feb", CareFrequency::monthly, local(2028, 1, 31), local(2028, 2, 29),
       true},
      {"monthly, leap year 29 Mar", CareFrequency::monthly, local(2028, 1, 31), local(2028, 3, 29),
       true},
      {"monthly, leap year 28 Feb", CareFrequency::monthly, local(2028, 1, 31), local(2028, 2, 28),
       false},
      {"monthly, 13 months ago", CareFrequency::monthly, local(2025, 2, 16), today, true},
      {"monthly, 14 months ago", CareFrequency::monthly, local(2025, 1, 16), today, false},
      {"monthly, across the DST change", CareFrequency::monthly, local(2026, 2, 16, 0, 30), today,
       true},
  };
  for (const Case& c : cases) {
    // Each case passes today through startOfDay, as loadDuePlants does.
    const Calendar calendar = Calendar::current();
    EXPECT_EQ(
        isDueToday(plant("p", c.frequency, c.lastCare), calendar, calendar.startOfDay(c.today)),
        c.due)
        << c.what;
  }
}

TEST_P(InZone, TheTimelineReloadsAtTheNextMidnightEvenOnDaysOf23And25Hours) {
  // Spring forward and fall back in each zone.
  struct Day {
    int year, month, day;
  };
  // Rome changes on 29 March and 25 October 2026, New York on 8 March and 1 November; 10 June is
  // an ordinary day for comparison.
  const bool rome = std::string_view(GetParam()) == "Europe/Rome";
  const Day spring = rome ? Day{2026, 3, 29} : Day{2026, 3, 8};
  const Day autumn = rome ? Day{2026, 10, 25} : Day{2026, 11, 1};
  const Day plain{2026, 6, 10};
  const Calendar calendar = Calendar::current();
  for (const Day& d : {spring, autumn, plain}) {
    // The evening before the change, the night and the evening of the changing day.
    const Date before = calendar.addingDays(-1, local(d.year, d.month, d.day, 23)).value();
    const Date night = local(d.year, d.month, d.day, 0, 30);
    const Date evening = local(d.year, d.month, d.day, 23);
    // From 23:00 the evening before, the answer is the changing day's own midnight. From 00:30 and
    // 23:00 on that day it is the following midnight. d.day + 1 stays within the month for every
    // day here, so local can build it directly.
    EXPECT_EQ(reloadInstant(before, calendar), local(d.year, d.month, d.day, 0))
        << d.month << "/" << d.day;
    EXPECT_EQ(reloadInstant(night, calendar), local(d.year, d.month, d.day + 1, 0))
        << d.month << "/" << d.day;
    EXPECT_EQ(reloadInstant(evening, calendar), local(d.year, d.month, d.day + 1, 0))
        << d.month << "/" << d.day;
    EXPECT_GT(reloadInstant(evening, calendar), evening);
  }
  // New Year's Eve at 23:59 reloads at the first moment of the new year.
  EXPECT_EQ(reloadInstant(local(2026, 12, 31, 23, 59), calendar), local(2027, 1, 1, 0));
}

// Both zones run every InZone test.
INSTANTIATE_TEST_SUITE_P(Zones, InZone, ::testing::Values("Europe/Rome", "America/New_York"));

// Each test starts with an empty temporary directory and the clock at 23:00 on 16 March 2026.
// store writes a value under the widget key in the shared suite, storeJson stores text as bytes,
// and dueNames collects the names in the first entry of a timeline.
struct Provider : ::testing::Test {
  platform::testing::ScopedTimeZone pinned{"Europe/Rome"};
  platform::testing::TempDirectory dir;
  platform::ManualClock clock{local(2026, 3, 16, 23)};
  VerdeoWidgetProvider provider;

  platform::widgetkit::TimelineProviderContext context() const {
    return {platform::widgetkit::WidgetFamily::systemMedium, false, dir.path(), clock};
  }
  std::filesystem::path suiteFile() const {
    // The file in which the suite keeps its values under the data directory; a test overwrites it
    // to make the suite unreadable.
    return dir.path() / "group" / "group.app.verdeo" / "defaults.json";
  }
  void store(platform::DefaultsValue value) {
    ASSERT_TRUE(platform::UserDefaults::suite(dir.path(), kAppGroupIdentifier)
                    ->set(kWidgetPlantsKey, std::move(value)));
  }
  void storeJson(const std::string& json) { store(platform::Bytes(json.begin(), json.end())); }
  std::vector<std::string> dueNames() const {
    std::vector<std::string> names;
    provider.getTimeline(context(), [&](const auto& timeline) {
      for (const auto& plant : timeline.entries.at(0).plants) names.push_back(plant.name);
    });
    return names;
  }
};

TEST_F(Provider, ATimelineOfOneEntryNowListsTheDuePlantsInSnapshotOrderAndReloadsAtMidnight) {
  const Date yesterday = local(2026, 3, 15);
  const Date today = local(2026, 3, 16, 8);
  platform::Json snapshot = platform::Json::array();
  // Basil and Aloe were cared for yesterday and are due. Fern was cared for at 08:00 today and is
  // not. Cactus, weekly, was cared for exactly 7 days earlier and is due. The expected order
  // Basil, Cactus, Aloe is the snapshot's order.
  for (auto [name, frequency, last] :
       {std::tuple{"Basil", "Daily", yesterday}, std::tuple{"Fern", "Daily", today},
        std::tuple{"Cactus", "Weekly", local(2026, 3, 9)}, std::tuple{"Aloe", "Daily", yesterday}})
    snapshot.push_back({{"id", platform::Uuid::random().string()},
                        {"name", name},
                        {"careFrequency", frequency},
                        {"lastCareDate", last.referenceSeconds()}});
  storeJson(snapshot.dump());

  int calls = 0;
  // The completion runs once, before getTimeline returns. The entry's date is the clock's instant,
  // and the reload falls at the midnight after 23:00.
  provider.getTimeline(context(), [&](const platform::widgetkit::Timeline<VerdeoWidgetEntry>& t) {
    ++calls;
    ASSERT_EQ(t.entries.size(), 1u);
    EXPECT_EQ(t.entries[0].date, clock.now());
    EXPECT_EQ(t.reloadAfter, local(2026, 3, 17, 0));
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dueNames(), (std::vector<std::string>{"Basil", "Cactus", "Aloe"}));
  provider.getSnapshot(context(), [&](const VerdeoWidgetEntry& entry) {
    ++calls;
    EXPECT_EQ(entry.plants.size(), 3u);
  });
  EXPECT_EQ(calls, 2);
  // The placeholder lists no plants even though three are due.
  EXPECT_TRUE(provider.placeholder(context()).plants.empty());
}

TEST_F(Provider, EveryReadingFailureGivesAnEmptyList) {
  const std::string good = R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","name":"Basil",)"
                           R"("careFrequency":"Daily","lastCareDate":700000000.5})";
  EXPECT_TRUE(dueNames().empty()) << "no suite file";
  storeJson("[" + good + "]");
  // The good record alone decodes to Basil; each case below then replaces the whole stored value.
  EXPECT_EQ(dueNames(), std::vector<std::string>{"Basil"});
  struct Case {
    const char* what;
    std::string json;
  };
  for (const Case& c : {
           // A single bad record, such as the lowercase frequency in the third case, empties the
           // whole list, not just that record.
           Case{"not JSON", "[{"},
           Case{"not an array", good},
           Case{"unknown frequency in one record",
                "[" + good + R"(,{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E50","name":"Fern",)" +
                    R"("careFrequency":"daily","lastCareDate":1})" + "]"},
           Case{"missing field", R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","name":"A",)"
                                 R"("careFrequency":"Daily"}])"},
           Case{"date as text", R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","name":"A",)"
                                R"("careFrequency":"Daily","lastCareDate":"1"}])"},
           Case{"bad id",
                R"([{"id":"basil","name":"A","careFrequency":"Daily","lastCareDate":1}])"},
           Case{"bad base64", "[" + good.substr(0, good.size() - 1) + R"(,"imageData":"@@"}])"},
       }) {
    storeJson(c.json);
    EXPECT_TRUE(dueNames().empty()) << c.what;
  }
  store(std::string("[" + good + "]"));
  EXPECT_TRUE(dueNames().empty()) << "a text value, not data";
  ASSERT_TRUE(
      platform::UserDefaults::suite(dir.path(), kAppGroupIdentifier)->remove(kWidgetPlantsKey));
  EXPECT_TRUE(dueNames().empty()) << "no value";
  // Overwriting the suite file with text that is not JSON makes the suite itself unreadable.
  std::ofstream(suiteFile()) << "garbage";
  EXPECT_TRUE(dueNames().empty()) << "unreadable suite file";
}

TEST_F(Provider, ImageDataIsDecodedWhenPresent) {
  storeJson(R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","name":"Basil",)"
            R"("careFrequency":"Daily","lastCareDate":1,"imageData":"AQID"}])");
  // A last-care value of 1 second lies long before the clock's day, so the daily plant is due and
  // its image survives the filter.
  auto plants = loadDuePlants(dir.path(), clock.now(), Calendar::current());
  ASSERT_EQ(plants.size(), 1u);
  EXPECT_EQ(plants[0].imageData, (platform::Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace verdeo::widget
