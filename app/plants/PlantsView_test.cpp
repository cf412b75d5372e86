/*
 * Drives the plants tab through a test harness in two pinned time zones. It checks the empty
 * state, store name order, filtering by pills and rings, countdown wording, photo fallback, the
 * plus button, navigation and the refresh that rebuilds the path. Each test adds plants to the
 * app's store before show() builds the screen. It then reads the rendered tree back by node kind,
 * text, label and symbol.
 */
#include "app/plants/PlantsView.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/growth/GrowthFeedView.hpp"
#include "app/model/PlantSaving.hpp"
#include "app/plants/PlantDetailView.hpp"
#include "app/testing/AppHarness.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/photos/JpegEncoder.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {
namespace {

using platform::Date;
using namespace platform::ui;

// Parameterised by time zone name, and the app's clock is set to an afternoon hour in that zone.
struct PlantList : ::testing::TestWithParam<const char*> {
  // Members start in declaration order: the directory first, then the pinned zone, so the app
  // opens its store in an existing directory under the test's zone.
  PlantList() : pinned(GetParam()), app(dir.path()) { app.h.clock().set(local(2026, 6, 10, 15)); }
  // Builds a wall-clock time in whichever zone is pinned; value() assumes the calendar can form
  // that time.
  static Date local(int year, int month, int day, int hour) {
    return platform::Calendar::current()
        .date({.year = year, .month = month, .day = day, .hour = hour, .minute = 0, .second = 0})
        .value();
  }
  // Counts back from the harness clock; fractional hours are allowed, so 1.0 / 60 is one minute.
  Date hoursAgo(double hours) { return app.h.clock().now().addingSeconds(-3600 * hours); }
  // The shown flag lets a test swap the screen for a placeholder and back, so the list appears
  // again without building a new view.
  void show() {
    screen = std::make_unique<PlantsView>(app.environment);
    app.h.show([this] { return shown ? screen->body() : platform::ui::Text("elsewhere"); });
  }
  // The names on the cards, top to bottom.
  std::vector<std::string> cards() {
    std::vector<std::string> names;
    // A card is a button holding a forward chevron, and its first text node is taken as the name.
    for (const NodeRef& card :
         app.h.findAll(kind("button") && containing(symbol("chevron.forward"))))
      names.push_back(TestHarness::find(kind("text"), card).text());
    return names;
  }
  // The pills, each with whether it is drawn selected (white text on green).
  std::vector<std::string> pills() {
    std::vector<std::string> shown;
    for (const char* title : {"All", "Daily", "Weekly", "Monthly"}) {
      const std::string pill =
          TestHarness::dump(app.h.find(kind("button") && containing(text(title))));
      // Selection is read from the fill colour in the pill's dump.
      const bool selected = pill.find("fill=\"rgba(31,200,135,1)\"") != std::string::npos;
      shown.push_back(std::string(title) + (selected ? "*" : ""));
    }
    return shown;
  }
  bool tapPill(const char* title) { return app.h.tap(kind("button") && containing(text(title))); }

  platform::testing::TempDirectory dir;
  platform::testing::ScopedTimeZone pinned;
  AppHarness app;
  bool shown = true;
  std::unique_ptr<PlantsView> screen;
};

// With no plants there is no card, so no leaf fallback is drawn, and All starts selected.
TEST_P(PlantList, WithoutPlantsTheRingsAreBareThePillsShowAndTheEmptyStateSaysHowToStart) {
  show();
  auto& h = app.h;
  EXPECT_TRUE(h.exists(label("Monthly ring")));
  EXPECT_FALSE(h.exists(symbol("leaf.fill")));
  EXPECT_EQ(pills(), (std::vector<std::string>{"All*", "Daily", "Weekly", "Monthly"}));
  EXPECT_TRUE(h.exists(text("Add your first plant")));
  EXPECT_TRUE(h.exists(
      text("Add your first plant to start tracking your garden's growth and care schedule.")));
  EXPECT_TRUE(cards().empty());
}

// Order follows raw character values, capitals before lowercase, so Zamia comes before aloe.
TEST_P(PlantList, CardsAreInTheStoresNameOrderWhateverTheirFrequency) {
  for (auto [name, frequency] :
       {std::pair{"fern", CareFrequency::daily}, std::pair{"Zamia", CareFrequency::monthly},
        std::pair{"Aloe", CareFrequency::weekly}, std::pair{"aloe", CareFrequency::daily}})
    app.addPlant(name, frequency, hoursAgo(1));
  show();
  EXPECT_EQ(cards(), (std::vector<std::string>{"Aloe", "Zamia", "aloe", "fern"}));
}

// Tapping the already selected pill keeps it selected; each of the four taps gives one light
// impact.
TEST_P(PlantList, PillsNarrowTheListAndOnlyAllClearsTheFilter) {
  app.addPlant("Basil", CareFrequency::daily, hoursAgo(1));
  app.addPlant("Fern", CareFrequency::weekly, hoursAgo(1));
  app.addPlant("Ivy", CareFrequency::weekly, hoursAgo(1));
  app.addPlant("Palm", CareFrequency::monthly, hoursAgo(1));
  show();
  struct Step {
    const char* tap;
    std::vector<std::string> pills, cards;
  };
  const std::vector<Step> steps = {
      {"Weekly", {"All", "Daily", "Weekly*", "Monthly"}, {"Fern", "Ivy"}},
      {"Weekly", {"All", "Daily", "Weekly*", "Monthly"}, {"Fern", "Ivy"}},
      {"Monthly", {"All", "Daily", "Weekly", "Monthly*"}, {"Palm"}},
      {"All", {"All*", "Daily", "Weekly", "Monthly"}, {"Basil", "Fern", "Ivy", "Palm"}},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(tapPill(step.tap)) << app.h.lastError();
    EXPECT_EQ(pills(), step.pills) << "after " << step.tap;
    EXPECT_EQ(cards(), step.cards) << "after " << step.tap;
  }
  EXPECT_EQ(app.h.haptics(), std::vector<std::string>(4, "impact:light"));
}

// A filter that matches nothing gives the same empty state as having no plants.
TEST_P(PlantList, AFilterWithoutItsPlantsShowsTheEmptyState) {
  app.addPlant("Basil", CareFrequency::daily, hoursAgo(1));
  show();
  ASSERT_TRUE(tapPill("Monthly"));
  EXPECT_TRUE(cards().empty());
  EXPECT_TRUE(app.h.exists(text("Add your first plant")));
}

// The ring toggles the shared filter: a second tap on the same ring clears it, and the pills
// follow.
TEST_P(PlantList, TheMiddleRingSelectsWeeklyAndTappedAgainClearsThePills) {
  app.addPlant("Basil", CareFrequency::daily, hoursAgo(1));
  app.addPlant("Fern", CareFrequency::weekly, hoursAgo(1));
  show();
  ASSERT_TRUE(app.h.tap(label("Weekly ring")));
  EXPECT_EQ(screen->selectedFrequency, CareFrequency::weekly);
  EXPECT_EQ(pills(), (std::vector<std::string>{"All", "Daily", "Weekly*", "Monthly"}));
  EXPECT_EQ(cards(), std::vector<std::string>{"Fern"});
  ASSERT_TRUE(app.h.tap(label("Weekly ring")));
  EXPECT_EQ(screen->selectedFrequency, std::nullopt);
  EXPECT_EQ(pills(), (std::vector<std::string>{"All*", "Daily", "Weekly", "Monthly"}));
  EXPECT_EQ(cards(), (std::vector<std::string>{"Basil", "Fern"}));
}

// Whole days to the next care, truncated toward zero, with the same wording for every count.
TEST_P(PlantList, TheCountdownTruncatesTowardZero) {
  struct Case {
    const char* name;
    CareFrequency frequency;
    double caredHoursAgo;
    const char* shown;
  };
  // Daily care 50 hours ago puts the next care 26 hours in the past, -1.08 days, truncated to -1;
  // 72 hours gives exactly -2. Weekly care one minute ago leaves 6 days 23 hours 59 minutes,
  // truncated to 6.
  const std::vector<Case> cases = {
      {"Just cared", CareFrequency::weekly, 1.0 / 60, "in 6 days"},
      {"Moon", CareFrequency::monthly, 0, "in 30 days"},
      {"Ten hours", CareFrequency::daily, 10, "in 0 days"},
      {"Fifty hours", CareFrequency::daily, 50, "in -1 days"},
      {"Sixty hours", CareFrequency::daily, 60, "in -1 days"},
      {"Seventy-two hours", CareFrequency::daily, 72, "in -2 days"},
  };
  for (const Case& c : cases) app.addPlant(c.name, c.frequency, hoursAgo(c.caredHoursAgo));
  show();
  for (const Case& c : cases) {
    const NodeRef card = app.h.find(kind("button") && containing(text(c.name)));
    EXPECT_TRUE(TestHarness::find(text(c.shown), card))
        << c.name << ": " << TestHarness::dump(card);
  }
}

TEST_P(PlantList, APhotoThatDoesNotDecodeShowsTheLeaf) {
  // A small uniform RGB image is encoded as a JPEG that decodes; the other plant's bytes are plain
  // text and do not decode.
  platform::photos::Image pixels{{4, 4}, std::vector<std::uint8_t>(4 * 4 * 3, 0x80)};
  auto jpeg = platform::photos::encodeJpeg(pixels, 0.8).value();
  auto good = app.addPlant("Fern", CareFrequency::daily, hoursAgo(1));
  auto bad = app.addPlant("Ivy", CareFrequency::daily, hoursAgo(1));
  good->setImageData(jpeg);
  bad->setImageData(
      platform::store::Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  // Saved before show() so the cards read the stored image data.
  ASSERT_TRUE(app.context().save());
  show();
  const auto card = [&](const char* name) {
    return app.h.find(kind("button") && containing(text(name)));
  };
  // The decoded photo is drawn from the plant's image URL; the undecodable one has no image node
  // and shows the leaf instead.
  EXPECT_EQ(TestHarness::find(kind("image"), card("Fern")).prop("src"), good->imageURL());
  EXPECT_FALSE(TestHarness::find(kind("image"), card("Ivy")));
  EXPECT_TRUE(TestHarness::find(symbol("leaf.fill"), card("Ivy")));
}

TEST_P(PlantList, ThePlusAlwaysOpensTheEditorToAddAPlant) {
  auto fern = app.addPlant("Fern", CareFrequency::daily, hoursAgo(1));
  show();
  // A selection set beforehand checks that the plus clears it.
  screen->selectedPlant = fern;
  ASSERT_TRUE(app.h.tap(label("Add Plant")));
  ASSERT_TRUE(screen->showingAddPlant());
  EXPECT_FALSE(screen->editor()->isEditing());
  EXPECT_EQ(screen->selectedPlant, nullptr);
  EXPECT_EQ(app.h.haptics(), std::vector<std::string>{"impact:light"});
  ASSERT_TRUE(app.h.tap(text("Cancel")));
  EXPECT_FALSE(screen->showingAddPlant());
}

TEST_P(PlantList, ACardOpensThePlantsPageAndTheToolbarTheGrowthFeed) {
  auto fern = app.addPlant("Fern", CareFrequency::daily, hoursAgo(1));
  show();
  ASSERT_TRUE(app.h.tap(kind("button") && containing(text("Fern"))));
  // Tapping the card pushes exactly one route, the detail route for that plant.
  ASSERT_EQ(screen->navigationPath.routes(), std::vector<PlantsRoute>{PlantDetailRoute{fern}});
  EXPECT_TRUE(app.h.exists(text("Last Care Date")));
  ASSERT_TRUE(app.h.pop());
  ASSERT_TRUE(app.h.tap(kind("button") && containing(text("Growth Feed"))));
  EXPECT_EQ(screen->navigationPath.routes(), std::vector<PlantsRoute>{GrowthFeedRoute{}});
  ASSERT_NE(screen->navigationPath.top().as<GrowthFeedView>(), nullptr);
  // The feed's prompt names the only plant in the store.
  EXPECT_TRUE(app.h.exists(text("Add first photo of Fern")));
}

// A saved plant empties the path and a tenth of a second later puts it back: the pages are built
// afresh. Every showing subscribes again, and the path still comes back.
TEST_P(PlantList, ASavedPlantRebuildsThePathATenthOfASecondLaterHoweverOftenTheListWasShown) {
  auto fern = app.addPlant("Fern", CareFrequency::daily, hoursAgo(1));
  show();
  // Toggling visibility makes the list appear twice more, and each appearance adds another
  // subscription.
  for (bool visible : {false, true, false, true}) {
    shown = visible;
    app.h.render();
  }
  ASSERT_TRUE(app.h.tap(kind("button") && containing(text("Fern"))));
  const auto* page = screen->navigationPath.top().as<PlantDetailView>();
  ASSERT_NE(page, nullptr);
  // One post runs every subscription, and only the first run takes the path away.
  app.center.post(kRefreshPlantList);
  app.h.render();
  EXPECT_TRUE(screen->navigationPath.isEmpty());
  // At 0.09 seconds the path is still empty; by 0.11 seconds it is back.
  app.h.advance(0.09);
  EXPECT_TRUE(screen->navigationPath.isEmpty());
  app.h.advance(0.02);
  ASSERT_EQ(screen->navigationPath.routes(), std::vector<PlantsRoute>{PlantDetailRoute{fern}});
  // A different page object shows that the detail page was built again, not kept.
  EXPECT_NE(screen->navigationPath.top().as<PlantDetailView>(), page);
}

// Strips non-alphanumeric characters, since test names allow only letters, digits and underscores:
// Europe/Rome becomes EuropeRome.
std::string zoneName(const ::testing::TestParamInfo<const char*>& zone) {
  std::string name = zone.param;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
}
INSTANTIATE_TEST_SUITE_P(Zones, PlantList, ::testing::Values("Europe/Rome", "America/New_York"),
                         zoneName);

}  // namespace
}  // namespace verdeo
