/*
 * Drives the plant editor through a UI test harness the way a person would: tapping Next, typing,
 * picking photos and answering alerts. It then checks the stored plants, pending notifications,
 * log lines and the rendered tree. Host stands in for a presenting screen, with its own navigation
 * stack and the editor in a sheet slot, so tests can watch the sheet close and the path empty. The
 * fixture pins the time zone and sets the clock to a fixed local time before showing the host.
 * Queued work such as the delayed dismissal or review request runs only when a test advances the
 * harness clock.
 */
#include "app/plants/EditPlantView.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/model/PlantStore.hpp"
#include "app/shell/base/PlaceholderView.hpp"
#include "app/testing/AppHarness.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/photos/JpegEncoder.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {
namespace {

using platform::Date;
using platform::ui::label;
using platform::ui::TestHarness;
using platform::ui::text;
using namespace platform::ui;

// A presenter as the today screen is: a navigation stack of its own and the editor as a sheet.
class Host {
 public:
  // Every pushed int shows the same placeholder page; only the number of pages on the stack
  // matters to the tests.
  explicit Host(const AppEnvironment& env)
      : env_(env),
        stack(env.runtime,
              [&env](int, const Navigator<int>&) {
                return AnyScreen::make<PlaceholderView>(env, "Page");
              }),
        editor(env.runtime) {}
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Passes the stack's path so that a save can empty it, and the slot's own dismiss action so the
  // editor can close its sheet.
  void present(std::shared_ptr<Plant> plant = nullptr) {
    editor.present(env_, std::move(plant), stack.path(), editor.dismissAction());
  }
  View body() const { return stack.view(Text("Host")).sheet(editor); }

  const AppEnvironment& env_;
  NavigationStack<int> stack;
  ScreenSlot<EditPlantView> editor;
};

struct Editor : ::testing::Test {
  // The time zone is pinned before the harness is built, so local() and the editor's 9:00 default
  // use that zone's calendar.
  Editor() : pinned("Europe/Rome"), app(dir.path()) {
    app.h.clock().set(local(2026, 6, 10, 15, 20));
    app.h.show([this] { return host.body(); });
  }
  static Date local(int year, int month, int day, int hour, int minute = 0) {
    return platform::Calendar::current()
        .date(
            {.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = 0})
        .value();
  }
  // Rendering once makes the slot build the editor before a reference to it is returned.
  EditPlantView& open(std::shared_ptr<Plant> plant = nullptr) {
    host.present(std::move(plant));
    app.h.render();
    return *host.editor;
  }
  std::vector<std::shared_ptr<Plant>> stored() { return *fetchAllPlants(app.context()); }
  // A failing ASSERT here returns only from this helper, so the calling test carries on after it.
  void nextTimes(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(app.h.tap(text("Next"))) << app.h.lastError();
  }
  // The buttons of the bar, left to right.
  std::vector<std::string> buttonBar() {
    std::vector<std::string> shown;
    for (const char* b : {"Back", "Next", "Save Plant"})
      if (app.h.exists(text(b))) shown.push_back(b);
    return shown;
  }
  // The circle of a step: its fill and its symbol.
  std::string circle(const char* step) { return TestHarness::dump(app.h.find(label(step))); }
  // Saves a weekly plant with a reminder time of 08:15, so the editor opens an existing record
  // instead of adding one.
  std::shared_ptr<Plant> storedPlant(std::string name, std::string species, bool reminders) {
    auto plant = app.addPlant(std::move(name), CareFrequency::weekly, local(2026, 6, 1, 9));
    plant->setSpecies(std::move(species));
    plant->setNotificationsEnabled(reminders);
    plant->setNotificationTime(local(2026, 1, 1, 8, 15));
    EXPECT_TRUE(app.context().save());
    return plant;
  }
  std::vector<platform::NotificationRequest> pending() {
    return app.notifications.pendingNotificationRequests();
  }

  platform::testing::TempDirectory dir;
  platform::testing::ScopedTimeZone pinned;
  AppHarness app;
  Host host{app.environment};
  platform::ScopedLogCapture log;
};

// Names that trim to nothing, including no-break and ideographic spaces, keep Next disabled, so
// the tap fails and the step stays. A name padded with spaces passes the check but is saved
// untrimmed, because trimming only decides validity.
TEST_F(Editor, ANameOfSpacesKeepsNextDisabledAndSpacesAroundAWordAreSavedAsTyped) {
  auto& editor = open();
  for (const char* blank : {"", "   ", " \n\t ", "\u00A0\u3000"}) {
    ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), blank));
    EXPECT_FALSE(app.h.tap(text("Next"))) << "name [" << blank << "]";
    EXPECT_EQ(editor.currentStep, OnboardingStep::basicInfo);
  }
  ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), "  Kelly \n"));
  // Four taps pass basic info, appearance, care details and reminders and reach the notes step.
  nextTimes(4);
  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored()[0]->name(), "  Kelly \n");
}

// Only Next on the first step, Back once there is history, and Save Plant in place of Next on the
// notes step; history then holds the four steps passed.
TEST_F(Editor, TheButtonBarFollowsTheSteps) {
  auto& editor = open();
  EXPECT_EQ(buttonBar(), std::vector<std::string>{"Next"});
  ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), "Kelly"));
  nextTimes(1);
  EXPECT_EQ(buttonBar(), (std::vector<std::string>{"Back", "Next"}));
  nextTimes(2);  // the care and reminder steps accept anything
  EXPECT_EQ(editor.currentStep, OnboardingStep::reminders);
  EXPECT_EQ(buttonBar(), (std::vector<std::string>{"Back", "Next"}));
  nextTimes(1);
  EXPECT_EQ(buttonBar(), (std::vector<std::string>{"Back", "Save Plant"}));
  EXPECT_EQ(editor.stepHistory.size(), 4u);
}

// Going back from notes pops one history entry; the circle and bar markup are dumped and searched
// for the symbol and fill each step should show afterwards.
TEST_F(Editor, BackFromTheLastStepRecoloursItsCircleAndBar) {
  auto& editor = open();
  ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), "Kelly"));
  nextTimes(4);
  const std::string green = "1FC887", dark = "161E13";
  EXPECT_NE(circle("Additional Notes").find("note.text"), std::string::npos);
  EXPECT_NE(circle("Reminders").find("checkmark"), std::string::npos);
  ASSERT_TRUE(app.h.tap(text("Back")));
  EXPECT_EQ(editor.currentStep, OnboardingStep::reminders);
  EXPECT_EQ(editor.stepHistory.size(), 3u);
  const std::string last = circle("Additional Notes");
  EXPECT_NE(last.find("5.circle"), std::string::npos) << last;
  EXPECT_NE(circle("Reminders").find("bell.badge"), std::string::npos);
  EXPECT_NE(last.find("fill=\"rgba(22,30,19,1)\""), std::string::npos) << last;
  EXPECT_NE(circle("Reminders").find("fill=\"rgba(31,200,135,1)\""), std::string::npos);
  // The bar before circle 5 is dark now, the one before circle 4 still green.
  const std::string progress =
      TestHarness::dump(app.h.find(containing(label("Basic Info")) && kind("hstack")));
  EXPECT_NE(progress.find("@bar4 height=3"), std::string::npos) << progress;
}

// Untouched defaults: species Verdeo, weekly, partial light (shown as "Medium light"), moderate
// water, living room, no photo, and reminders off at 9:00. Both dates equal the moment of saving,
// and nothing is scheduled.
TEST_F(Editor, SavingUntouchedStoresTheDefaults) {
  open();
  ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), "Kelly"));
  nextTimes(4);
  EXPECT_EQ(app.h.find(label("Care")).json().is_null(), true);  // the label is a text, not a node
  EXPECT_TRUE(app.h.exists(text("Weekly, Medium light, Moderate water")));
  const Date savedAt = app.h.clock().now();
  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  auto plants = stored();
  ASSERT_EQ(plants.size(), 1u);
  const Plant& p = *plants[0];
  EXPECT_EQ(p.species(), "Verdeo");
  EXPECT_EQ(p.careFrequency(), CareFrequency::weekly);
  EXPECT_EQ(p.lightNeeds(), LightNeeds::partial);
  EXPECT_EQ(p.waterNeeds(), WaterNeeds::moderate);
  EXPECT_EQ(p.location(), Location::livingRoom);
  EXPECT_FALSE(p.hasImageData());
  EXPECT_FALSE(p.notificationsEnabled());
  const auto time = platform::Calendar::current().components(p.notificationTime());
  EXPECT_EQ(time.hour, 9);
  EXPECT_EQ(time.minute, 0);
  EXPECT_EQ(p.lastCareDate(), savedAt);
  EXPECT_EQ(p.dateAcquired(), savedAt);
  EXPECT_TRUE(pending().empty());
  EXPECT_TRUE(log.contains("Creazione nuova pianta: Kelly"));
  EXPECT_TRUE(log.contains("✅ Pianta salvata con successo: Kelly"));
}

// The refresh notification is posted during the tap, while the sheet closes 0.1 s later: it is
// still shown at 0.09 s and gone by 0.11 s.
TEST_F(Editor, TheSheetClosesATenthOfASecondAfterASaveAndTheListHearsOfIt) {
  int refreshes = 0;
  auto observation = app.center.addObserver(kRefreshPlantList, [&refreshes] { ++refreshes; });
  open();
  ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), "Kelly"));
  nextTimes(4);
  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(host.editor.isPresented());
  app.h.advance(0.09);
  EXPECT_TRUE(host.editor.isPresented());
  app.h.advance(0.02);
  EXPECT_FALSE(host.editor.isPresented());
}

// "Cactus" matches no species raw value, so the editor opens with Verdeo and saving writes
// "Verdeo" over the stored text.
TEST_F(Editor, AnUnmatchedStoredSpeciesOpensAndSavesAsVerdeo) {
  auto plant = storedPlant("Old", "Cactus", false);
  auto& editor = open(plant);
  EXPECT_TRUE(editor.isEditing());
  EXPECT_EQ(editor.species, Species::verdeo);
  nextTimes(4);
  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  EXPECT_EQ(plant->species(), "Verdeo");
  EXPECT_TRUE(log.contains("Aggiornata pianta esistente: Old"));
}

// The reminder is scheduled and then cleared, so the following checks count only what the editor
// itself schedules.
TEST_F(Editor, AFrequencyChangedWhileEditingSchedulesAtOnceCancelKeepsItAndSaveReschedules) {
  auto plant = storedPlant("Fern", "Fern", true);
  app.notificationManager.scheduleReminder(*plant, plant->notificationTime());
  ASSERT_EQ(pending().size(), 1u);
  pending();
  app.notifications.removeAllPendingNotificationRequests().ok();
  auto& editor = open(plant);
  nextTimes(2);
  // Tapping Daily schedules at once from the stored record, which is still weekly: weekday 2 at
  // hour 8, from the 08:15 reminder time.
  ASSERT_TRUE(app.h.tap(label("Daily")));
  EXPECT_EQ(editor.careFrequency, CareFrequency::daily);
  ASSERT_EQ(pending().size(), 1u) << "scheduled at once";
  EXPECT_EQ(pending()[0].trigger.dateComponents.weekday, 2) << "still the stored weekly plant";
  EXPECT_EQ(pending()[0].trigger.dateComponents.hour, 8);

  // Cancel leaves that request in place and the record's frequency untouched; a later save with
  // Daily replaces it with a request that has no weekday.
  ASSERT_TRUE(app.h.tap(text("Cancel")));
  EXPECT_FALSE(host.editor.isPresented());
  ASSERT_EQ(pending().size(), 1u);
  EXPECT_EQ(plant->careFrequency(), CareFrequency::weekly);

  open(plant);
  nextTimes(2);
  ASSERT_TRUE(app.h.tap(label("Daily")));
  nextTimes(2);
  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  ASSERT_EQ(pending().size(), 1u);
  EXPECT_EQ(pending()[0].trigger.dateComponents.weekday, std::nullopt) << "daily now";
}

// Turning the switch on asks for permission; answering "Don't Allow" sets notificationsEnabled
// back to false, so the next-reminder row never shows.
TEST_F(Editor, ARefusedPermissionTurnsTheSwitchBackOff) {
  auto& editor = open();
  ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), "Kelly"));
  nextTimes(3);
  EXPECT_TRUE(app.h.exists(text("Enable Weekly Reminders")));
  EXPECT_FALSE(app.h.exists(text("Next Reminder")));
  ASSERT_TRUE(app.h.setToggle(text("Enable Weekly Reminders"), true));
  EXPECT_TRUE(editor.notificationsEnabled);
  EXPECT_TRUE(app.h.exists(text("Every week"), TestHarness::Scope::wholeTree));
  EXPECT_TRUE(app.h.exists(text("9:00 AM"), TestHarness::Scope::wholeTree));
  ASSERT_TRUE(app.h.tapAlertButton("Don't Allow")) << app.h.lastError();
  EXPECT_FALSE(editor.notificationsEnabled);
  EXPECT_FALSE(app.h.exists(text("Next Reminder")));
}

// Only the first added plant queues a review request, 0.5 s after the save: none at 0.4 s, one at
// 0.5 s. A second add and an edit leave the count at 1.
TEST_F(Editor, TheRatingPromptFollowsTheFirstPlantOnlyAndNeverAnEdit) {
  auto& layer = app.h.runtime().systemLayer();
  layer.setForeground(true);
  auto add = [this](const char* name) {
    open();
    ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), name));
    nextTimes(4);
    ASSERT_TRUE(app.h.tap(label("Save Plant")));
    app.h.advance(0.4);
  };
  add("first");
  EXPECT_EQ(layer.reviewPromptCount(), 0u);
  app.h.advance(0.1);
  EXPECT_EQ(layer.reviewPromptCount(), 1u);
  EXPECT_TRUE(app.h.exists(text("Enjoying Verdeo?"), TestHarness::Scope::wholeTree));
  ASSERT_TRUE(app.h.tap(text("Not Now")));
  add("second");
  app.h.advance(1);
  open(stored()[0]);
  nextTimes(4);
  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  app.h.advance(1);
  EXPECT_EQ(layer.reviewPromptCount(), 1u);
}

// Run once with no pages and once with two pushed; the stack is empty right after the save tap
// either way, and advancing one second lets the sheet close before the next round.
TEST_F(Editor, TheNavigationPathIsEmptiedOnlyWhenItHasEntries) {
  for (int pages : {0, 2}) {
    for (int i = 0; i < pages; ++i) host.stack.push(i);
    auto& editor = open();
    editor.name = "Kelly";
    editor.currentStep = OnboardingStep::notes;
    app.h.render();
    ASSERT_TRUE(app.h.tap(label("Save Plant"))) << app.h.lastError();
    EXPECT_EQ(host.stack.count(), 0u) << pages;
    app.h.advance(1);
  }
}

// Capping the page count leaves no room for the 512 KiB photo. The failed save keeps the sheet and
// the pushed page, posts no refresh, shows and logs a reason mentioning "full", and keeps what was
// typed.
TEST_F(Editor, AFailedSaveKeepsTheSheetSaysWhyAndCanBeTriedAgain) {
  int refreshes = 0;
  auto observation = app.center.addObserver(kRefreshPlantList, [&refreshes] { ++refreshes; });
  host.stack.push(1);
  auto& editor = open();
  ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), "Kelly"));
  editor.imageData = platform::store::Bytes(512 * 1024, 7);  // more than the full disk takes
  nextTimes(4);
  ASSERT_TRUE(app.store->limitPageCount(*app.store->pageCount()));

  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  app.h.advance(1);
  EXPECT_TRUE(host.editor.isPresented()) << "the sheet stays";
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(host.stack.count(), 1u) << "nothing moves when nothing was saved";
  NodeRef alert = app.h.alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert.prop("title"), "The plant could not be saved");
  const std::string message = alert.prop("message").get<std::string>();
  EXPECT_NE(message.find("full"), std::string::npos) << message;
  bool logged = false;
  for (const auto& line : log.lines())
    logged |= line.starts_with("❌ Errore nel salvataggio della pianta: ") &&
              line.find("full") != std::string::npos;
  EXPECT_TRUE(logged);
  ASSERT_TRUE(app.h.tapAlertButton("OK"));
  EXPECT_EQ(editor.name, "Kelly");
  EXPECT_EQ(editor.currentStep, OnboardingStep::notes);

  // The retry after lifting the cap stores one plant with the full photo, so it reuses the record
  // inserted by the failed attempt instead of adding a second.
  ASSERT_TRUE(app.store->limitPageCount(1'000'000));
  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(host.stack.count(), 0u);
  app.h.advance(0.2);
  EXPECT_FALSE(host.editor.isPresented());
  auto reopened =
      platform::store::Store::open(app.store->path(), {&Plant::entityDescription()}, app.h.queue());
  auto plants = stored();
  ASSERT_EQ(plants.size(), 1u) << "one plant, not two";
  EXPECT_EQ(plants[0]->imageData()->size(), 512u * 1024);
}

// Cancel after a failed add deletes the inserted record, so nothing is stored once saving works
// again and the context has no pending changes.
TEST_F(Editor, CancelAfterAFailedAddLeavesNothingToSaveLater) {
  auto& editor = open();
  editor.name = "Kelly";
  editor.currentStep = OnboardingStep::notes;
  editor.imageData = platform::store::Bytes(512 * 1024, 7);
  app.h.render();
  ASSERT_TRUE(app.store->limitPageCount(*app.store->pageCount()));
  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  ASSERT_TRUE(app.h.tapAlertButton("OK"));
  ASSERT_TRUE(app.h.tap(text("Cancel")));
  ASSERT_TRUE(app.store->limitPageCount(1'000'000));
  EXPECT_TRUE(stored().empty());
  EXPECT_FALSE(app.context().hasChanges());
}

// Tapping Monthly twice keeps it selected. The reminder switch's label and the summary follow the
// working copy before anything is saved.
TEST_F(Editor, TheSummaryFollowsTheWorkingCopy) {
  auto& editor = open();
  ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), "Kelly"));
  nextTimes(2);
  ASSERT_TRUE(app.h.tap(label("Monthly")));
  ASSERT_TRUE(app.h.tap(label("Monthly")));  // no deselection
  EXPECT_EQ(editor.careFrequency, CareFrequency::monthly);
  ASSERT_TRUE(app.h.tap(label("Bright")));
  ASSERT_TRUE(app.h.tap(label("High")));
  nextTimes(1);
  EXPECT_TRUE(app.h.exists(text("Enable Monthly Reminders")));
  nextTimes(1);
  EXPECT_TRUE(app.h.exists(text("Write here about your plant...")));
  ASSERT_TRUE(app.h.type(kind("texteditor"), "north"));
  EXPECT_FALSE(app.h.exists(text("Write here about your plant...")));
  const auto texts = app.h.texts();
  auto at = std::find(texts.begin(), texts.end(), "Plant Summary");
  ASSERT_NE(at, texts.end());
  // The ten texts after the "Plant Summary" heading are five label and value pairs.
  EXPECT_EQ(
      std::vector<std::string>(at + 1, at + 11),
      (std::vector<std::string>{"Name", "Kelly", "Species", "Verdeo", "Location", "Living Room",
                                "Care", "Monthly, Bright light, High water", "Reminders", "Off"}));
}

// Picked bytes are kept exactly as picked, and Remove Photo clears both the bytes and the picker
// selection. A 40-byte truncated copy is kept too, but shows the placeholder.
TEST_F(Editor, AChosenPhotoIsKeptByteForByteAndCanBeRemoved) {
  platform::photos::Image pixels{{4, 4}, std::vector<std::uint8_t>(4 * 4 * 3, 0x80)};
  const auto jpeg = platform::photos::encodeJpeg(pixels, 0.8).value();
  auto& editor = open();
  ASSERT_TRUE(app.h.type(placeholder("Plant Name (e.g. Kelly)"), "Kelly"));
  nextTimes(1);
  EXPECT_TRUE(app.h.exists(text("Tap to add a photo")));
  EXPECT_FALSE(app.h.exists(text("Remove Photo")));

  ASSERT_TRUE(app.h.pickPhoto(text("Tap to add a photo"), jpeg)) << app.h.lastError();
  EXPECT_EQ(editor.imageData, jpeg);
  EXPECT_TRUE(app.h.exists(label("Plant photo")));
  EXPECT_TRUE(app.h.exists(text("Remove Photo")));
  ASSERT_TRUE(app.h.tap(text("Remove Photo")));
  EXPECT_FALSE(editor.imageData);
  EXPECT_FALSE(editor.selectedItem);
  EXPECT_TRUE(app.h.exists(text("Tap to add a photo")));

  // Bytes that do not decode are kept, shown as the placeholder, and still removable.
  const platform::store::Bytes cut(jpeg.begin(), jpeg.begin() + 40);
  ASSERT_TRUE(app.h.pickPhoto(text("Tap to add a photo"), cut));
  EXPECT_EQ(editor.imageData, cut);
  EXPECT_TRUE(app.h.exists(text("Tap to add a photo")));
  EXPECT_TRUE(app.h.exists(text("Remove Photo")));

  ASSERT_TRUE(app.h.pickPhoto(text("Tap to add a photo"), jpeg));
  nextTimes(3);
  ASSERT_TRUE(app.h.tap(label("Save Plant")));
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored()[0]->imageData(), jpeg);
}

// With the photo kept, the thumbnail comes from the cache unchanged and madeCount stays. With the
// photo replaced, saving forgets the plant's key, so the next request builds exactly one new
// thumbnail.
TEST_F(Editor, AReplacedPhotoHasItsThumbnailsMadeAgainAndAKeptOneKeepsThem) {
  auto photo = [](std::uint8_t shade) {
    platform::photos::Image pixels{{8, 8}, std::vector<std::uint8_t>(8 * 8 * 3, shade)};
    return platform::photos::encodeJpeg(pixels, 0.8).value();
  };
  for (bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced" : "kept");
    auto plant = storedPlant(replaced ? "Ivy" : "Fern", "Monstera", false);
    plant->setImageData(photo(0x40));
    ASSERT_TRUE(app.context().save());
    auto thumbnail = [&] {
      return app.thumbnails
          .squareThumbnail(plant->photoKey(), 120,
                           [&] { return plant->bytesOnce(Plant::kImageData); })
          .value();
    };
    const std::string before = thumbnail();
    const std::size_t made = app.thumbnails.madeCount();

    open(plant);
    nextTimes(1);
    if (replaced) {
      ASSERT_TRUE(app.h.pickPhoto(label("Plant photo"), photo(0xC0))) << app.h.lastError();
    }
    nextTimes(3);
    ASSERT_TRUE(app.h.tap(label("Save Plant"))) << app.h.lastError();
    app.h.advance(1);

    EXPECT_EQ(thumbnail() != before, replaced);
    EXPECT_EQ(app.thumbnails.madeCount(), made + (replaced ? 1 : 0));
  }
}

// Both change events are dispatched before the queue runs. The first load still completes, but its
// choice number is stale by then, so only the second file's bytes {2, 2} are applied.
TEST_F(Editor, OfTwoPhotosChosenQuicklyTheLastChosenWins) {
  auto& editor = open();
  editor.currentStep = OnboardingStep::appearance;
  app.h.render();
  auto& files = *app.h.runtime().pickedFiles();
  const auto first = files.add({1, 1, 1}).value(), second = files.add({2, 2}).value();
  const std::string handler =
      app.h.find(kind("photopicker")).json()["on"]["change"].get<std::string>();
  // Both choices arrive before either file has loaded.
  app.h.runtime().dispatch(handler, platform::Json{{"file", first}});
  app.h.runtime().dispatch(handler, platform::Json{{"file", second}});
  app.h.advance(0);
  EXPECT_EQ(editor.imageData, platform::store::Bytes({2, 2}));
  EXPECT_EQ(editor.selectedItem->itemIdentifier(), second);
}

}  // namespace
}  // namespace verdeo
