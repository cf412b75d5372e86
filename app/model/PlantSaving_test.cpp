/*
 * Exercises savePlant and deletePlant against a real plant store in a temporary directory, driven
 * by a manual clock and a virtual main queue so that time and deferred work advance only when a
 * test says so. RecordingReminders turns each scheduler call into a string. It can also report
 * whether the plant was still fetchable at that moment. reopened closes and reopens the store to
 * show what actually reached the file. A full disk is simulated by capping the page count, and in
 * the last test by filling a small real file system.
 */
#include "app/model/PlantSaving.hpp"

#include <gtest/gtest.h>

#include "app/model/PlantStore.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/foundation/VirtualMainQueue.hpp"
#include "platform/store/RawDatabase_test.hpp"
#include "platform/testing/SmallFilesystem.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace verdeo {
namespace {

using platform::Date;
using platform::store::Bytes;

// Records what was asked of the scheduler, and whether the plant was still in the store then.
struct RecordingReminders final : PlantReminders {
  // With no context, inStore returns nothing, so the recorded calls show only the action, the name
  // and the time.
  explicit RecordingReminders(platform::store::ModelContext* context = nullptr)
      : context(context) {}
  // A call is recorded as, for example, "schedule new 799995600": the name followed by the
  // reference seconds of the reminder time.
  void scheduleReminder(const Plant& plant, Date time) const override {
    calls.push_back("schedule " + plant.name() + " " +
                    std::to_string(static_cast<long>(time.referenceSeconds())) + inStore(plant));
  }
  void cancelReminder(const Plant& plant) const override {
    calls.push_back("cancel " + plant.name() + inStore(plant));
  }
  // Compares pointers against every fetched plant, since plant identity is pointer identity. It
  // yields " (in store)" on a match and " (gone)" otherwise.
  std::string inStore(const Plant& plant) const {
    if (!context) return "";
    auto all = fetchAllPlants(*context);
    for (const auto& p : *all)
      if (p.get() == &plant) return " (in store)";
    return " (gone)";
  }
  platform::store::ModelContext* context;
  // Mutable because the overridden scheduler methods are const.
  mutable std::vector<std::string> calls;
};

struct PlantSavingTest : ::testing::Test {
  platform::testing::TempDirectory dir;
  platform::ManualClock clock;
  platform::VirtualMainQueue queue{clock};
  // Members are initialised in declaration order, so dir, clock and queue must stay declared above
  // store, which uses them.
  std::unique_ptr<platform::store::Store> store =
      std::move(openPlantStore(dir.path() / "app" / "Verdeo.store", queue)).value();
  platform::NotificationCenter center{queue};
  RecordingReminders reminders;
  int refreshes = 0;
  // The observation lives as long as the fixture and counts each refresh notification delivered
  // through the queue.
  platform::NotificationCenter::Observation observation =
      center.addObserver(kRefreshPlantList, [this] { ++refreshes; });
  platform::ScopedLogCapture log;
  // 800,000,000 reference seconds. The reminder time used by edits, 799,995,600, lies 4,400
  // seconds before it, and the acquisition date lies 10,000,000 seconds before it.
  const Date now = Date::fromReferenceSeconds(800'000'000);

  platform::store::ModelContext& context() { return store->mainContext(); }
  static PlantEdits edits(std::string name, bool reminder = false) {
    return {.name = std::move(name),
            .species = "Fern",
            .dateAcquired = Date::fromReferenceSeconds(790'000'000),
            .careFrequency = CareFrequency::daily,
            .lightNeeds = LightNeeds::low,
            .waterNeeds = WaterNeeds::high,
            .notes = "north window",
            .imageData = Bytes{1, 2, 3},
            .location = Location::kitchen,
            .notificationsEnabled = reminder,
            .notificationTime = Date::fromReferenceSeconds(799'995'600)};
  }
  PlantSaveOutcome add(std::string name, bool reminder = false,
                       std::shared_ptr<Plant> pending = nullptr) {
    // Add mode with no pending plant by default, so savePlant creates a fresh one.
    return savePlant(context(), PlantSaveMode::add, std::move(pending), edits(name, reminder), now,
                     reminders, center);
  }
  // Caps the file where it stands, as a full disk would.
  void fillDisk() { ASSERT_TRUE(store->limitPageCount(*store->pageCount())); }
  std::vector<std::shared_ptr<Plant>> reopened() {
    // The old store is released before the file is opened again, so the fetch sees only what was
    // written to disk.
    store.reset();
    store = std::move(openPlantStore(dir.path() / "app" / "Verdeo.store", queue)).value();
    return *fetchAllPlants(context());
  }
};

TEST_F(PlantSavingTest, ANewPlantIsCreatedInsertedScheduledSavedAndAnnounced) {
  // The padded name checks that the name is stored and logged exactly as given, with no trimming.
  auto outcome = add("  Kelly ", true);
  ASSERT_TRUE(outcome.ok());
  EXPECT_TRUE(outcome.isFirstPlant);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Creazione nuova pianta:   Kelly ",
                                                   "✅ Pianta salvata con successo:   Kelly "}));
  EXPECT_EQ(reminders.calls, std::vector<std::string>{"schedule   Kelly  799995600"});
  // The refresh is posted to the queue, so nothing arrives until the queue is run.
  EXPECT_EQ(refreshes, 0) << "announced on a later turn";
  queue.runUntilIdle();
  EXPECT_EQ(refreshes, 1);

  auto plants = reopened();
  ASSERT_EQ(plants.size(), 1u);
  const Plant& p = *plants[0];
  EXPECT_EQ(p.name(), "  Kelly ");
  EXPECT_EQ(p.species(), "Fern");
  // The edits carry no last-care date; a new plant gets the save time.
  EXPECT_EQ(p.lastCareDate(), now);
  EXPECT_EQ(p.careFrequency(), CareFrequency::daily);
  EXPECT_EQ(p.lightNeeds(), LightNeeds::low);
  EXPECT_EQ(p.waterNeeds(), WaterNeeds::high);
  EXPECT_EQ(p.notes(), "north window");
  EXPECT_EQ(p.imageData(), Bytes({1, 2, 3}));
  EXPECT_EQ(p.location(), Location::kitchen);
  EXPECT_TRUE(p.notificationsEnabled());
  EXPECT_EQ(p.notificationTime(), Date::fromReferenceSeconds(799'995'600));
}

TEST_F(PlantSavingTest, ANewPlantWithRemindersOffIsNeitherScheduledNorCancelled) {
  ASSERT_TRUE(add("Kelly").ok());
  EXPECT_TRUE(reminders.calls.empty());
}

TEST_F(PlantSavingTest, OnlyTheFirstPlantEverIsTheFirst) {
  EXPECT_TRUE(add("one").isFirstPlant);
  EXPECT_FALSE(add("two").isFirstPlant);
}

// Edits carry eleven fields. Everything except the id and the last-care date is overwritten.
TEST_F(PlantSavingTest, EditingRewritesElevenFieldsAndKeepsIdAndLastCare) {
  auto plant = add("old").plant;
  const auto id = plant->id();
  log.clear();
  reminders.calls.clear();

  auto on = edits("new", true);
  // Edited one day later, at now + 86,400 seconds. The reopened plant still has a last-care date
  // of now, which shows that editing leaves that field alone.
  auto outcome = savePlant(context(), PlantSaveMode::edit, plant, on, now.addingSeconds(86400),
                           reminders, center);
  ASSERT_TRUE(outcome.ok());
  EXPECT_FALSE(outcome.isFirstPlant) << "only a new plant asks";
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Aggiornata pianta esistente: new",
                                                   "✅ Pianta salvata con successo: new"}));
  EXPECT_EQ(reminders.calls, std::vector<std::string>{"schedule new 799995600"});

  auto off = edits("newer", false);
  // Saving with reminders switched off produces a cancel rather than no call.
  ASSERT_TRUE(savePlant(context(), PlantSaveMode::edit, plant, off, now, reminders, center).ok());
  EXPECT_EQ(reminders.calls.back(), "cancel newer");

  auto plants = reopened();
  ASSERT_EQ(plants.size(), 1u);
  EXPECT_EQ(plants[0]->id(), id);
  EXPECT_EQ(plants[0]->lastCareDate(), now);
  EXPECT_EQ(plants[0]->name(), "newer");
  EXPECT_FALSE(plants[0]->notificationsEnabled());
}

TEST_F(PlantSavingTest, AFailedSaveSaysWhyAnnouncesNothingAndASecondAttemptSavesTheSamePlant) {
  ASSERT_TRUE(add("first").ok());
  queue.runUntilIdle();
  refreshes = 0;
  log.clear();
  fillDisk();

  auto pending = edits("second");
  // 512 × 1024 = 524,288 bytes of 9, too large to fit once the page count is capped.
  pending.imageData = Bytes(512 * 1024, 9);
  auto failed = savePlant(context(), PlantSaveMode::add, nullptr, pending, now, reminders, center);
  ASSERT_FALSE(failed.ok());
  // Even a failed save hands back its plant, so the caller can pass it to the next attempt.
  ASSERT_TRUE(failed.plant);
  EXPECT_FALSE(failed.isFirstPlant);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1], "❌ Errore nel salvataggio della pianta: " + failed.error->description);
  EXPECT_NE(failed.error->description.find("full"), std::string::npos);
  queue.runUntilIdle();
  EXPECT_EQ(refreshes, 0);

  ASSERT_TRUE(store->limitPageCount(1'000'000));
  // Passing the failed plant as pending in add mode reuses that record. The same pointer comes
  // back, and the reopened store holds two plants, not three.
  auto retried = savePlant(context(), PlantSaveMode::add, failed.plant, pending,
                           now.addingSeconds(5), reminders, center);
  ASSERT_TRUE(retried.ok());
  EXPECT_EQ(retried.plant, failed.plant);
  queue.runUntilIdle();
  EXPECT_EQ(refreshes, 1);

  auto plants = reopened();
  ASSERT_EQ(plants.size(), 2u);
  EXPECT_EQ(plants[1]->name(), "second");
  // The retry ran at now + 5, yet the last-care date is still now.
  EXPECT_EQ(plants[1]->lastCareDate(), now) << "created once, at the first attempt";
  EXPECT_EQ(plants[1]->imageData(), Bytes(512 * 1024, 9));
}

TEST_F(PlantSavingTest, DeletingCancelsTheReminderFirstAndKeepsNothingBehind) {
  auto plant = add("Kelly", true).plant;
  RecordingReminders watching(&context());
  deletePlant(context(), plant, watching);
  // Recording " (in store)" proves the reminder is cancelled before the plant leaves the context.
  EXPECT_EQ(watching.calls, std::vector<std::string>{"cancel Kelly (in store)"});
  queue.advance(1.0);  // automatic saving
  // An empty reopen shows that the deletion reached the file.
  EXPECT_TRUE(reopened().empty());
}

// The same on a real file system that has run out of space.
TEST(PlantSavingOnAFullDisk, SavingFailsKeepsWhatIsStoredAndWorksOnceSpaceReturns) {
  // 4 << 20 is a 4 MiB file system. The test is skipped where it cannot be mounted.
  platform::testing::SmallFilesystem disk(4 << 20);
  if (!disk.mounted()) GTEST_SKIP() << disk.problem();
  platform::ManualClock clock;
  platform::VirtualMainQueue queue{clock};
  platform::NotificationCenter center{queue};
  RecordingReminders reminders;
  const auto file = disk.path() / "app" / "Verdeo.store";
  auto store = std::move(openPlantStore(file, queue)).value();
  // Each save is an add with a photo of the given size, every byte 7, at the same fixed time.
  auto save = [&](std::shared_ptr<Plant> pending, std::string name, std::size_t photoBytes) {
    auto edits = PlantSavingTest::edits(std::move(name));
    edits.imageData = Bytes(photoBytes, 7);
    return savePlant(store->mainContext(), PlantSaveMode::add, std::move(pending), edits,
                     Date::fromReferenceSeconds(800'000'000), reminders, center);
  };
  // Two 100,000-byte photos fit easily before the disk is filled.
  ASSERT_TRUE(save(nullptr, "first", 100'000).ok());
  ASSERT_TRUE(save(nullptr, "second", 100'000).ok());

  disk.fill();
  platform::ScopedLogCapture log;
  // A 1,000,000-byte photo cannot be written once the disk is full.
  auto failed = save(nullptr, "third", 1'000'000);
  ASSERT_FALSE(failed.ok());
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1], "❌ Errore nel salvataggio della pianta: " + failed.error->description);
  EXPECT_NE(failed.error->description.find("full"), std::string::npos) << failed.error->description;
  // Still usable: the plants are there to show, the failed one among them until it is saved.
  EXPECT_EQ(fetchAllPlants(store->mainContext())->size(), 3u);

  disk.makeRoom();
  // Retrying with the failed plant after room is made stores it once, as the third plant.
  ASSERT_TRUE(save(failed.plant, "third", 1'000'000).ok());
  // The store is closed first so the raw check reads the file on its own.
  store.reset();
  // SQLite's integrity check returns the single row "ok" when the database file is sound.
  EXPECT_EQ(platform::store::testing::RawDatabase(file).rows("PRAGMA integrity_check"),
            std::vector<std::string>{"ok"});
  store = std::move(openPlantStore(file, queue)).value();
  auto plants = *fetchAllPlants(store->mainContext());
  // Three plants, in the order they were added, with the large photo intact.
  ASSERT_EQ(plants.size(), 3u);
  EXPECT_EQ(plants[0]->name(), "first");
  EXPECT_EQ(plants[1]->name(), "second");
  EXPECT_EQ(plants[2]->name(), "third");
  EXPECT_EQ(plants[2]->imageData(), Bytes(1'000'000, 7));
}

}  // namespace
}  // namespace verdeo
