/*
 * Checks the texts the entry view shows, in order. The time zone is pinned to Rome and the locale
 * to English, so the date line reads the same on any machine. Each call to shown builds a view
 * over the given number of plants and returns the harness's texts.
 */
#include "widget/VerdeoWidgetEntryView.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Calendar.hpp"
#include "platform/testing/ScopedLocale.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/ui/TestHarness.hpp"

namespace verdeo::widget {
namespace {

using platform::ui::symbol;
using platform::ui::text;

// Daily plants named "Plant 1" up to "Plant count", each with a default date; only their names
// reach the view.
std::vector<WidgetPlant> plants(int count) {
  std::vector<WidgetPlant> list;
  for (int i = 1; i <= count; ++i)
    list.push_back({platform::Uuid::random(), "Plant " + std::to_string(i), CareFrequency::daily,
                    platform::Date(), std::nullopt});
  return list;
}

struct EntryView : ::testing::Test {
  platform::testing::ScopedTimeZone pinned{"Europe/Rome"};
  platform::testing::ScopedLocale english{"en_US"};
  platform::ui::TestHarness h;

  std::vector<std::string> shown(int count) {
    VerdeoWidgetEntryView view({platform::Date(), plants(count)}, h.clock());
    h.show([&view] { return view.body(); });
    return h.texts();
  }
};

TEST_F(EntryView, ShowsThreeNamesAndCountsTheRest) {
  h.clock().set(
      platform::Calendar::current()
          .date({.year = 2026, .month = 3, .day = 5, .hour = 23, .minute = 0, .second = 0})
          .value());
  struct Case {
    int due;
    std::vector<std::string> texts;
  };
  const std::vector<std::string> three = {"Today", "5 March", "Plant 1", "Plant 2", "Plant 3"};
  auto with = [&](std::string more) {
    auto texts = three;
    texts.push_back(std::move(more));
    return texts;
  };
  // The cases cover fewer than, exactly and more than three due plants, with the date taken at
  // 23:00 on 5 March.
  for (const Case& c : {Case{1, {"Today", "5 March", "Plant 1"}}, Case{3, three},
                        Case{4, with("1 more")}, Case{10, with("7 more")}})
    EXPECT_EQ(shown(c.due), c.texts) << c.due << " due";
}

// The clock reads 00:05 on 6 March while the entry's date stays default, so "6 March" can only
// come from the clock.
TEST_F(EntryView, TheDateLineIsTheDayOfDrawingAndNoPlantsShowTheEmptyState) {
  h.clock().set(platform::Calendar::current()
                    .date({.year = 2026, .month = 3, .day = 6, .hour = 0, .minute = 5, .second = 0})
                    .value());
  // The entry was made the evening before; the view is drawn after midnight.
  EXPECT_EQ(shown(2).at(1), "6 March");
  EXPECT_EQ(shown(0), (std::vector<std::string>{"All caught up!", "No plants need care."}));
  EXPECT_TRUE(h.exists(symbol("checkmark.circle.fill")));
}

}  // namespace
}  // namespace verdeo::widget
