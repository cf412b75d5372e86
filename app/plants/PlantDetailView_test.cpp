/*
 * Tests the plant page through the whole plants tab: each case adds plants to an app harness,
 * draws the list, taps a plant's row and then reads or taps the drawn tree. The fixture pins US
 * English and runs every case once per time-zone parameter, so the date and time facts are checked
 * in Rome and in New York. The harness clock and the acquisition date are fixed, which keeps every
 * expected string reproducible. Members are built in declaration order, so the temporary
 * directory, locale and zone exist before the harness that uses them.
 */
#include "app/plants/PlantDetailView.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/model/GrowthPost.hpp"
#include "app/model/PlantStore.hpp"
#include "app/plants/PlantsView.hpp"
#include "app/testing/AppHarness.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/photos/JpegEncoder.hpp"
#include "platform/testing/ScopedLocale.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {
namespace {

using platform::Date;
using namespace platform::ui;

// The separator the expected time strings put before AM or PM.
const std::string kNarrowSpace = "\u202F";

// The plants tab with one plant's page open on it.
struct PlantPage : ::testing::TestWithParam<const char*> {
  // dir is the first member, so it is constructed before `app` reads its path.
  PlantPage() : english("en_US"), pinned(GetParam()), app(dir.path()) {
    acquired = Date::fromUnixSeconds(1741408200.0);          // 2025-03-08 04:30 UTC
    app.h.clock().set(Date::fromUnixSeconds(1781104800.0));  // 2026-06-10 15:20 UTC
  }
  // Adds a weekly plant whose last care is the harness's current time and sets each fact the page
  // shows; a failed save is reported, but the plant is still returned.
  std::shared_ptr<Plant> add(std::string name = "Fern") {
    auto plant = app.addPlant(std::move(name), CareFrequency::weekly, app.h.clock().now());
    plant->setSpecies("Boston Fern");
    plant->setLightNeeds(LightNeeds::full);
    plant->setWaterNeeds(WaterNeeds::low);
    plant->setLocation(Location::kitchen);
    plant->setDateAcquired(acquired);
    EXPECT_TRUE(app.context().save());
    return plant;
  }
  // Each call draws a fresh PlantsView, taps the button containing the name, and takes the pushed
  // page from the top of the list's path.
  PlantDetailView& open(const std::string& name = "Fern") {
    list = std::make_unique<PlantsView>(app.environment);
    app.h.show([this] { return list->body(); });
    EXPECT_TRUE(app.h.tap(kind("button") && containing(text(name)))) << app.h.lastError();
    auto* page = list->navigationPath.top().as<PlantDetailView>();
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // The value beside a fact's label.
  std::string fact(const char* label) {
    // Finds the first hstack holding the label and keeps, in drawn order, the texts inside it; any
    // row without exactly two texts yields an empty string.
    const NodeRef row = app.h.find(kind("hstack") && containing(text(label)));
    auto texts = app.h.findAll(kind("text"));
    std::vector<std::string> inRow;
    for (const NodeRef& t : texts)
      if (TestHarness::find(nodeId(t.id()), row)) inRow.push_back(t.text());
    return inRow.size() == 2 ? inRow[1] : "";
  }

  platform::testing::TempDirectory dir;
  platform::testing::ScopedLocale english;
  platform::testing::ScopedTimeZone pinned;
  AppHarness app;
  Date acquired;
  std::unique_ptr<PlantsView> list;
};

TEST_P(PlantPage, ShowsTheFactsWithADateAlonePastAcquiredAndADateAndTimeForTheLastCare) {
  add();
  open();
  const bool rome = std::string(GetParam()) == "Europe/Rome";
  EXPECT_EQ(fact("Species"), "Boston Fern");
  EXPECT_EQ(fact("Location"), "Kitchen");
  // 04:30 UTC: still 7 March in New York.
  EXPECT_EQ(fact("Date Acquired"), rome ? "Mar 8, 2025" : "Mar 7, 2025");
  EXPECT_EQ(fact("Last Care Date"), rome ? "6/10/2026, 5:20" + kNarrowSpace + "PM"
                                         : "6/10/2026, 11:20" + kNarrowSpace + "AM");
}

TEST_P(PlantPage, CareIndicatorsUseTheAttributeStyles) {
  add();
  open();
  struct Case {
    const char *title, *value, *icon, *color;
  };
  // Each case pairs an indicator's title and raw value with the symbol and colour its attribute
  // style should produce; the colour is searched for in the dumped subtree.
  for (const Case& c : {Case{"Care", "Weekly", "calendar.badge.clock", "rgba(168,224,200,1)"},
                        Case{"Light", "Bright", "sun.max.fill", "rgba(255,215,0,1)"},
                        Case{"Water", "Low", "drop", "rgba(176,224,230,1)"}}) {
    // Requiring the title, value and icon in one vstack proves all three belong to the same
    // indicator.
    const NodeRef indicator = app.h.find(kind("vstack") && containing(text(c.title)) &&
                                         containing(text(c.value)) && containing(symbol(c.icon)));
    ASSERT_TRUE(indicator) << c.title;
    const std::string drawn = TestHarness::dump(indicator);
    EXPECT_NE(drawn.find(c.color), std::string::npos) << drawn;
  }
}

TEST_P(PlantPage, TheHeaderHasAPhotoOnlyWhenOneDecodes) {
  auto fern = add();
  open();
  // No image data is set yet, so the header shows no image but still shows name and species.
  EXPECT_FALSE(app.h.exists(kind("image")));
  EXPECT_TRUE(app.h.exists(text("Fern")));
  EXPECT_TRUE(app.h.exists(text("Boston Fern")));

  // A tiny uniform picture encoded as JPEG gives bytes that really decode; value() unwraps the
  // encoder's result.
  platform::photos::Image pixels{{4, 4}, std::vector<std::uint8_t>(4 * 4 * 3, 0x80)};
  fern->setImageData(platform::photos::encodeJpeg(pixels, 0.8).value());
  ASSERT_TRUE(app.context().save());
  // advance(0) lets the saved change reach the drawn tree without moving the clock.
  app.h.advance(0);
  EXPECT_EQ(app.h.find(kind("image")).prop("src"), fern->imageURL());
}

TEST_P(PlantPage, NotesShowACardWhenTheyHoldAnyCharacterEvenASpace) {
  auto fern = add();
  open();
  // Empty notes hide the card; a lone space shows it, since body() checks empty() without
  // trimming.
  for (auto [notes, card] :
       {std::pair{"", false}, std::pair{" ", true}, std::pair{"Mist on Sundays", true}}) {
    fern->setNotes(notes);
    app.h.advance(0);
    const auto texts = app.h.texts();
    // Presence is judged by an exact match among all drawn texts.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), notes) != texts.end(), card)
        << "notes [" << notes << "]";
  }
}

TEST_P(PlantPage, EditOpensTheEditorOnThePlantAndTheHeaderShowsTheSavedName) {
  add();
  auto& page = open();
  ASSERT_TRUE(app.h.tap(text("Edit")));
  ASSERT_TRUE(page.showingEditSheet());
  ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), "Boston"));
  // The test taps Next four times after typing the name to reach the Save Plant control.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(app.h.tap(text("Next")));
  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  app.h.advance(0.2);
  EXPECT_FALSE(app.h.exists(placeholder("Plant Name (e.g. Kelly)")));
  // The page stays on the stack after the save, and its header now shows the new name only.
  ASSERT_NE(list->navigationPath.top().as<PlantDetailView>(), nullptr);
  EXPECT_TRUE(app.h.exists(text("Boston")));
  EXPECT_FALSE(app.h.exists(text("Fern")));
}

TEST_P(PlantPage, CancelInTheDeleteAlertLeavesEverything) {
  auto fern = add();
  fern->setNotificationsEnabled(true);
  // Scheduling the reminder directly lets the test see whether the delete path cancels it.
  app.notificationManager.scheduleReminder(*fern, app.h.clock().now());
  auto& page = open();
  ASSERT_EQ(app.notifications.pendingNotificationRequests().size(), 1u);
  ASSERT_TRUE(app.h.tap(text("Delete")));
  ASSERT_TRUE(app.h.alert());
  EXPECT_EQ(app.h.alert().prop("title"), "Delete Plant");
  EXPECT_EQ(app.h.alert().prop("message"),
            "Are you sure you want to delete this plant? This action cannot be undone.");
  ASSERT_TRUE(app.h.tapAlertButton("Cancel"));
  // Cancel has no action of its own, so this checks that closing the alert resets the flag.
  EXPECT_FALSE(page.showingDeleteAlert);
  // Two seconds let automatic saving run, so a delete, had one happened, would show in the fetch
  // below.
  app.h.advance(2);
  EXPECT_EQ(fetchAllPlants(app.context())->size(), 1u);
  EXPECT_EQ(app.notifications.pendingNotificationRequests().size(), 1u);
  // The single entry is the detail page that open() pushed.
  EXPECT_EQ(list->navigationPath.count(), 1u);
}

TEST_P(PlantPage, DeleteCancelsTheReminderDeletesThePlantClosesThePageAndKeepsItsPosts) {
  auto fern = add();
  // A second plant shows that only the chosen one is deleted and that the list still draws it.
  add("Ivy");
  fern->setNotificationsEnabled(true);
  app.notificationManager.scheduleReminder(*fern, app.h.clock().now());
  // A growth post referencing the fern checks that deleting a plant leaves its posts.
  auto post = GrowthPost::create(fern->id(), std::nullopt, "New leaf", "Fern", app.h.clock());
  app.context().insert(post);
  ASSERT_TRUE(app.context().save());
  open();
  ASSERT_EQ(app.notifications.pendingNotificationRequests().size(), 1u);
  ASSERT_TRUE(app.h.tap(text("Delete")));
  ASSERT_TRUE(app.h.tapAlertButton("Delete"));
  // The reminder and the path are gone right after the tap, before any time passes.
  EXPECT_TRUE(app.notifications.pendingNotificationRequests().empty());
  EXPECT_TRUE(list->navigationPath.isEmpty());
  app.h.advance(2);  // automatic saving
  platform::store::ModelContext& context = app.context();
  auto plants = *fetchAllPlants(context);
  ASSERT_EQ(plants.size(), 1u);
  EXPECT_EQ(plants[0]->name(), "Ivy");
  EXPECT_EQ(context.fetch<GrowthPost>()->size(), 1u);
  EXPECT_FALSE(app.h.exists(text("Fern")));
  EXPECT_TRUE(app.h.exists(text("Ivy")));
}

// Test names may hold only letters, digits and underscores, so the zone is reduced to its letters
// and digits: "Europe/Rome" becomes "EuropeRome".
std::string zoneName(const ::testing::TestParamInfo<const char*>& zone) {
  std::string name = zone.param;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
}
// Each PlantPage case runs once per listed zone.
INSTANTIATE_TEST_SUITE_P(Zones, PlantPage, ::testing::Values("Europe/Rome", "America/New_York"),
                         zoneName);

}  // namespace
}  // namespace verdeo
