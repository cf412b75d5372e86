#include "app/care/CalendarView.hpp"

#include <gtest/gtest.h>

#include "app/testing/AppHarness.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace verdeo {
namespace {

using platform::Date;
using platform::ui::label;
using platform::ui::Matcher;
using platform::ui::NodeRef;
using platform::ui::TestHarness;
using platform::ui::text;

// The calendar in a pinned zone, "now" at noon of the day its clocks spring forward, over:
// - Fern, daily, last cared for 10 days ago: due every day, yesterday included;
// - Ivy and Cactus, weekly, cared for 7 days ago: due today and every 7th day;
// - Orchid, monthly, cared for 20 months and a day ago: its 21st to 25th anniversaries are marked
// (grid
//   horizon 25) but never listed (list horizon 13).
struct CalendarScreen : ::testing::TestWithParam<const char*> {
  struct Zone {
    int month, day;  // in 2026, the day clocks spring forward
    int orchidDay;   // the day of the month of the Orchid's anniversaries
  };
  static Zone zone() {
    return std::string_view(GetParam()) == "Europe/Rome" ? Zone{3, 29, 28} : Zone{3, 8, 7};
  }

  CalendarScreen() : pinned(GetParam()), app(dir.path()) {
    app.h.clock().set(local(2026, zone().month, zone().day, 12));
  }

  platform::Calendar calendar() const { return platform::Calendar::current(); }
  Date local(int year, int month, int day, int hour = 0) const {
    return calendar().date({.year = year, .month = month, .day = day, .hour = hour}).value();
  }
  Date now() { return app.h.clock().now(); }
  Date daysFromNow(int days) { return calendar().addingDays(days, now()).value(); }
  void addPlants() {
    app.addPlant("Fern", CareFrequency::daily, daysFromNow(-10));
    app.addPlant("Ivy", CareFrequency::weekly, daysFromNow(-7));
    app.addPlant("Cactus", CareFrequency::weekly, daysFromNow(-7));
    // 20 months and a day ago, so that its 20th anniversary was yesterday.
    app.addPlant("Orchid", CareFrequency::monthly,
                 calendar().addingMonths(-20, daysFromNow(-1)).value());
  }
  void show() {
    screen = std::make_unique<CalendarView>(app.environment, now());
    app.h.show([this] { return screen->body(); });
  }

  std::string monthTitle(Date date) const {
    return platform::DateFormatter::pattern("MMMM yyyy", calendar()).format(date);
  }
  Matcher dayCell(Date date) const {
    return label(platform::DateFormatter::pattern("EEEE, MMMM d, yyyy", calendar()).format(date));
  }
  // Pages until the month of `date` shows.
  void pageTo(Date date) {
    const int step = date < now() ? -1 : 1;
    for (int i = 0; i < 30 && !app.h.exists(text(monthTitle(date))); ++i)
      ASSERT_TRUE(app.h.tap(label(step < 0 ? "Previous month" : "Next month")));
    ASSERT_TRUE(app.h.exists(text(monthTitle(date))));
  }
  // The marker under a day: none, a dot ("•"), or a dot and the count ("• 3").
  std::string marker(Date date) {
    const NodeRef cell = app.h.find(dayCell(date));
    EXPECT_TRUE(cell) << "no cell for " << dayCell(date).description;
    const Matcher dot{"dot", [](const platform::Json& n) {
                        return n.value("t", "") == "frame" && n["p"].value("width", 0.0) == 6;
                      }};
    if (!TestHarness::find(dot, cell)) return "";
    const std::string texts = cell.text();  // the day of the month, then the count if any
    const auto space = texts.find(' ');
    return space == std::string::npos ? "•" : "• " + texts.substr(space + 1);
  }
  std::vector<std::string> listed() {
    std::vector<std::string> names;
    for (const auto& plant : screen->duePlants()) names.push_back(plant->name());
    return names;
  }

  platform::testing::TempDirectory dir;
  platform::testing::ScopedTimeZone pinned;
  AppHarness app;
  std::unique_ptr<CalendarView> screen;
};

TEST_P(CalendarScreen, MarkersRunFromTodayToDay400WithADotOrACount) {
  addPlants();
  show();
  EXPECT_TRUE(app.h.exists(text(monthTitle(now()))));
  EXPECT_EQ(marker(daysFromNow(-1)), "") << "Fern was due yesterday, but the past is unmarked";
  EXPECT_EQ(marker(now()), "• 3");
  EXPECT_EQ(marker(daysFromNow(1)), "•");
  EXPECT_EQ(app.h.findAll(text("3 plants")).size(), 1u);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Fern", "Ivy", "Cactus"}));

  // Yesterday is selectable and lists what the due test puts on it.
  ASSERT_TRUE(app.h.tap(dayCell(daysFromNow(-1))));
  EXPECT_EQ(listed(), std::vector<std::string>{"Fern"});
  EXPECT_TRUE(app.h.exists(text("1 plants")));

  pageTo(daysFromNow(7));
  EXPECT_EQ(marker(daysFromNow(7)), "• 3");

  pageTo(daysFromNow(400));
  EXPECT_EQ(marker(daysFromNow(400)), "•");
  pageTo(daysFromNow(401));
  EXPECT_EQ(marker(daysFromNow(401)), "");
}

TEST_P(CalendarScreen, OldMonthlyPlantsAreMarkedWithHorizon25ButListedWithHorizon13) {
  addPlants();
  show();
  const Date april = local(2026, 4, zone().orchidDay);      // the Orchid's 21st anniversary
  const Date september = local(2026, 9, zone().orchidDay);  // its 26th: beyond both
  pageTo(april);
  EXPECT_EQ(marker(april), "• 2") << "Fern and Orchid";
  ASSERT_TRUE(app.h.tap(dayCell(april)));
  EXPECT_EQ(listed(), std::vector<std::string>{"Fern"});
  EXPECT_TRUE(app.h.exists(text("1 plants")));
  EXPECT_FALSE(app.h.exists(text("Orchid")));
  pageTo(september);
  EXPECT_EQ(marker(september), "•");
}

TEST_P(CalendarScreen, PagingKeepsTheSelectionAndSelectingKeepsTheMonth) {
  addPlants();
  show();
  const Date nextMonth = calendar().addingMonths(1, now()).value();
  ASSERT_TRUE(app.h.tap(label("Next month")));
  EXPECT_TRUE(app.h.exists(text(monthTitle(nextMonth))));
  EXPECT_TRUE(calendar().isSameDay(screen->selectedDate, now())) << "paging moves no selection";
  EXPECT_TRUE(app.h.exists(text("3 plants")));

  // A day of next month on which only Fern is due, then one on which the weekly ones are too.
  const Date plain = calendar().addingDays(1, local(2026, zone().month + 1, 1)).value();
  ASSERT_TRUE(app.h.tap(dayCell(plain)));
  EXPECT_EQ(screen->selectedDate, calendar().startOfDay(plain));
  EXPECT_TRUE(app.h.exists(text(monthTitle(nextMonth)))) << "selecting moves no month";
  // Rome's today + 7 days, New York's today + 28.
  const Date weekly = local(2026, 4, 5);
  ASSERT_TRUE(app.h.tap(dayCell(weekly)));
  EXPECT_EQ(listed(), (std::vector<std::string>{"Fern", "Ivy", "Cactus"}));
  EXPECT_TRUE(app.h.exists(text("Ivy")));
  EXPECT_TRUE(app.h.exists(text("3 plants")));
}

TEST_P(CalendarScreen, TodayKeepsItsOutlineWhenAnotherDayIsSelected) {
  show();
  const Matcher outline{"outlined circle", [](const platform::Json& n) {
                          return n.value("t", "") == "shape" && n["p"].contains("stroke");
                        }};
  const Matcher filled{"filled circle", [](const platform::Json& n) {
                         return n.value("t", "") == "shape" && n["p"].contains("fill");
                       }};
  const auto cell = [&](Date date) { return app.h.find(dayCell(date)); };
  EXPECT_FALSE(TestHarness::find(outline, cell(now()))) << "selected today is filled";
  EXPECT_TRUE(TestHarness::find(filled, cell(now())));
  ASSERT_TRUE(app.h.tap(dayCell(daysFromNow(2))));
  EXPECT_TRUE(TestHarness::find(outline, cell(now())));
  EXPECT_FALSE(TestHarness::find(filled, cell(now())));
  EXPECT_TRUE(TestHarness::find(filled, cell(daysFromNow(2))));
  EXPECT_FALSE(TestHarness::find(outline, cell(daysFromNow(2))));
  EXPECT_EQ(app.h.runtime().publishedAnimation()->duration, 0.25);
}

TEST_P(CalendarScreen, WithNoPlantsEveryDayShowsTheEmptyCard) {
  show();
  for (int days : {0, 1, 40}) {
    if (days == 40) pageTo(daysFromNow(40));
    if (days) {
      ASSERT_TRUE(app.h.tap(dayCell(daysFromNow(days))));
    }
    EXPECT_TRUE(app.h.exists(text("No plants care")));
    EXPECT_TRUE(app.h.exists(
        text("You have no plants on " +
             platform::DateFormatter::styles(platform::DateFormatStyle::mediumStyle,
                                             platform::DateFormatStyle::none, calendar())
                 .format(daysFromNow(days)))));
    EXPECT_TRUE(app.h.exists(text("0 plants")));
    EXPECT_EQ(marker(daysFromNow(days)), "");
  }
}

std::string zoneName(const ::testing::TestParamInfo<const char*>& zone) {
  std::string name = zone.param;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
}
INSTANTIATE_TEST_SUITE_P(Zones, CalendarScreen,
                         ::testing::Values("Europe/Rome", "America/New_York"), zoneName);

}  // namespace
}  // namespace verdeo
