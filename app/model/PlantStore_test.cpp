/*
 * Tests the plant store end to end against a real file in a temporary directory. The fixture opens
 * it with openPlantStore, using a manual clock that drives a virtual main queue, so automatic
 * saving runs only when a test advances the queue. Tests insert and edit records through the main
 * context. They drop the store without saving to act like a killed process, then read back through
 * the model and through RawDatabase, which queries the SQLite file directly. This covers the
 * schema, enumeration texts, live query delivery, lazy photo loading, and damaged rows and
 * unopenable files.
 */
#include "app/model/PlantStore.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/foundation/Log.hpp"
#include "platform/foundation/VirtualMainQueue.hpp"
#include "platform/store/RawDatabase_test.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace verdeo {
namespace {

using platform::Date;
using platform::Uuid;
using platform::store::Bytes;
using platform::store::testing::RawDatabase;

// Members initialise in declaration order, so the directory, path, clock and queue all exist
// before the store member calls open().
struct PlantStoreTest : ::testing::Test {
  platform::testing::TempDirectory dir;
  std::filesystem::path path = dir.path() / "app" / "Verdeo.store";
  platform::ManualClock clock;
  platform::VirtualMainQueue queue{clock};
  // Opened while the fixture is built, so every test starts with a freshly created, empty store
  // file, which is what the schema test inspects.
  std::unique_ptr<platform::store::Store> store = open();

  platform::store::ModelContext& context() { return store->mainContext(); }
  // On failure the expectation reports the error's description and the store is left null rather
  // than the constructor throwing.
  std::unique_ptr<platform::store::Store> open() {
    auto opened = openPlantStore(path, queue);
    EXPECT_TRUE(opened) << opened.error().description;
    return opened ? std::move(opened).value() : nullptr;
  }
  // Drops the store without saving, as a killed process would, and opens the file again.
  void relaunch() {
    // Resetting first closes the old connection before the same file is opened again; anything
    // only in its context is lost, which the automatic-saving tests rely on.
    store.reset();
    store = open();
  }
  // A failed fetch records a failing expectation and yields an empty list, so size checks fail
  // instead of crashing.
  std::vector<std::shared_ptr<Plant>> plants() {
    auto all = fetchAllPlants(context());
    EXPECT_TRUE(all) << all.error().description;
    return all ? *all : std::vector<std::shared_ptr<Plant>>{};
  }

  // Each call draws a fresh random id, so two plants built here never collide; the quarter and
  // half seconds in the dates show that fractional reference seconds survive storage, e.g.
  // 780000000.25 is read back as written.
  static Plant::Fields fields(std::string name) {
    return {Uuid::random(),
            std::move(name),
            "Monstera",
            Date::fromReferenceSeconds(780'000'000.25),
            Date::fromReferenceSeconds(786'000'000.5),
            CareFrequency::weekly,
            LightNeeds::full,
            WaterNeeds::moderate,
            "by the window",
            Bytes{0xff, 0xd8, 0xff},
            Location::livingRoom,
            true,
            Date::fromReferenceSeconds(786'013'200)};
  }
  // Inserts without saving: callers either save explicitly or let the queue run automatic saving.
  std::shared_ptr<Plant> addPlant(std::string name) {
    auto plant = Plant::create(fields(std::move(name)));
    context().insert(plant);
    return plant;
  }
};

// The schema holds exactly four objects, the two tables and their _list indexes, listed in this
// order.
TEST_F(PlantStoreTest, SchemaIsTheTwoTablesInFieldOrder) {
  RawDatabase raw(path);
  EXPECT_EQ(raw.rows("SELECT name FROM sqlite_schema"),
            (std::vector<std::string>{"Plant", "Plant_list", "GrowthPost", "GrowthPost_list"}));
  // cid|name|type|notnull|dflt_value|pk: no defaults, no constraints, no key but the rowid.
  EXPECT_EQ(raw.rows("PRAGMA table_info(Plant)"),
            (std::vector<std::string>{
                "0|id|TEXT|0|NULL|0", "1|name|TEXT|0|NULL|0", "2|species|TEXT|0|NULL|0",
                "3|dateAcquired|REAL|0|NULL|0", "4|lastCareDate|REAL|0|NULL|0",
                "5|careFrequency|TEXT|0|NULL|0", "6|lightNeeds|TEXT|0|NULL|0",
                "7|waterNeeds|TEXT|0|NULL|0", "8|notes|TEXT|0|NULL|0", "9|imageData|BLOB|0|NULL|0",
                "10|location|TEXT|0|NULL|0", "11|notificationsEnabled|INTEGER|0|NULL|0",
                "12|notificationTime|REAL|0|NULL|0"}));
  // plantID and plantName are plain text columns with no foreign key, which is what lets posts
  // outlive their plant in a later test.
  EXPECT_EQ(raw.rows("PRAGMA table_info(GrowthPost)"),
            (std::vector<std::string>{"0|id|TEXT|0|NULL|0", "1|plantID|TEXT|0|NULL|0",
                                      "2|imageData|BLOB|0|NULL|0", "3|caption|TEXT|0|NULL|0",
                                      "4|dateCreated|REAL|0|NULL|0", "5|plantName|TEXT|0|NULL|0"}));
  // seq|name|unique|origin|partial: only the index that lists the rows without their photos.
  EXPECT_EQ(raw.rows("PRAGMA index_list(Plant)"), std::vector<std::string>{"0|Plant_list|0|c|0"});
  EXPECT_EQ(raw.rows("PRAGMA index_list(GrowthPost)"),
            std::vector<std::string>{"0|GrowthPost_list|0|c|0"});
}

// After a relaunch every field must match what was inserted. The raw row then shows the
// enumerations stored as raw text (weekly as "Weekly", full as "Bright", livingRoom as "Living
// Room"), the flag as 1, and dates as reference seconds.
TEST_F(PlantStoreTest, EveryFieldSurvivesAReopenAsStoredText) {
  auto original = fields("Monty");
  context().insert(Plant::create(original));
  ASSERT_TRUE(context().save());
  relaunch();

  auto all = plants();
  ASSERT_EQ(all.size(), 1u);
  const Plant& plant = *all[0];
  EXPECT_EQ(plant.id(), original.id);
  EXPECT_EQ(plant.name(), "Monty");
  EXPECT_EQ(plant.species(), "Monstera");
  EXPECT_EQ(plant.dateAcquired(), original.dateAcquired);
  EXPECT_EQ(plant.lastCareDate(), original.lastCareDate);
  EXPECT_EQ(plant.careFrequency(), CareFrequency::weekly);
  EXPECT_EQ(plant.lightNeeds(), LightNeeds::full);
  EXPECT_EQ(plant.waterNeeds(), WaterNeeds::moderate);
  EXPECT_EQ(plant.notes(), "by the window");
  EXPECT_EQ(plant.imageData(), original.imageData);
  EXPECT_EQ(plant.location(), Location::livingRoom);
  EXPECT_TRUE(plant.notificationsEnabled());
  EXPECT_EQ(plant.notificationTime(), original.notificationTime);

  RawDatabase raw(path);
  EXPECT_EQ(raw.rows("SELECT id, careFrequency, lightNeeds, waterNeeds, location, "
                     "notificationsEnabled, dateAcquired FROM Plant"),
            std::vector<std::string>{original.id.string() +
                                     "|Weekly|Bright|Moderate|Living Room|1|780000000.25"});
}

// Location walks every case while care, light and water cycle through their first three cases with
// i % 3.
TEST_F(PlantStoreTest, EveryEnumerationCaseIsStoredAsItsRawText) {
  std::vector<std::shared_ptr<Plant>> created;
  for (std::size_t i = 0; i < kAllLocations.size(); ++i) {
    auto plant = addPlant("p" + std::to_string(i));
    plant->setCareFrequency(kAllCareFrequencies[i % 3]);
    plant->setLightNeeds(kAllLightNeeds[i % 3]);
    plant->setWaterNeeds(kAllWaterNeeds[i % 3]);
    plant->setLocation(kAllLocations[i]);
  }
  ASSERT_TRUE(context().save());
  relaunch();
  RawDatabase raw(path);
  auto stored =
      raw.rows("SELECT careFrequency, lightNeeds, waterNeeds, location FROM Plant ORDER BY rowid");
  auto all = plants();
  ASSERT_EQ(all.size(), kAllLocations.size());
  // Pairing stored[i] with all[i] relies on fetchAllPlants returning plants in the same rowid
  // order as the raw query.
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(stored[i], std::string(rawValue(all[i]->careFrequency())) + "|" +
                             std::string(rawValue(all[i]->lightNeeds())) + "|" +
                             std::string(rawValue(all[i]->waterNeeds())) + "|" +
                             std::string(rawValue(all[i]->location())));
    EXPECT_EQ(all[i]->location(), kAllLocations[i]);
    EXPECT_EQ(all[i]->lightNeeds(), kAllLightNeeds[i % 3]);
  }
}

// The change comes after the explicit save, so only automatic saving, run by advancing the queue
// one second, can put it on disk before relaunch discards everything unsaved.
TEST_F(PlantStoreTest, CareMarkedDoneSurvivesTerminationAfterAutomaticSaving) {
  auto plant = addPlant("Fern");
  ASSERT_TRUE(context().save());
  const Date cared = clock.now().addingSeconds(3600);
  plant->setLastCareDate(cared);
  queue.advance(1.0);
  relaunch();
  ASSERT_EQ(plants().size(), 1u);
  EXPECT_EQ(plants()[0]->lastCareDate(), cared);
}

// Same check for a removal: the deleted plant stays gone after relaunch only if the automatic save
// wrote the delete.
TEST_F(PlantStoreTest, DeletingAPlantWithoutSavingIsPersistedByAutomaticSaving) {
  auto kept = addPlant("kept");
  auto gone = addPlant("gone");
  ASSERT_TRUE(context().save());
  context().remove(gone);
  queue.advance(1.0);
  relaunch();
  ASSERT_EQ(plants().size(), 1u);
  EXPECT_EQ(plants()[0]->id(), kept->id());
}

// A post copies the plant's id and name when created. Renaming and then deleting the plant leaves
// the saved post with the old name and the id.
TEST_F(PlantStoreTest, PostsOutliveTheirPlantAndKeepItsOldName) {
  auto plant = addPlant("Old name");
  context().insert(
      GrowthPost::create(plant->id(), Bytes{1, 2}, "first leaf", plant->name(), clock));
  ASSERT_TRUE(context().save());
  plant->setName("New name");
  context().remove(plant);
  ASSERT_TRUE(context().save());
  relaunch();
  EXPECT_TRUE(plants().empty());
  auto posts = context().fetch<GrowthPost>();
  ASSERT_TRUE(posts);
  ASSERT_EQ(posts->size(), 1u);
  // plant still holds its id after removal because this shared_ptr keeps the object alive.
  EXPECT_EQ((*posts)[0]->plantID(), plant->id());
  EXPECT_EQ((*posts)[0]->plantName(), "Old name");
  EXPECT_EQ((*posts)[0]->caption(), "first leaf");
}

// Capping the page count at its current value leaves no room for the 512 KiB photo, so the save
// fails. It must give a non-empty reason, and the object keeps the assigned values and stays
// marked as changed.
TEST_F(PlantStoreTest, AFailingExplicitSaveSaysWhyAndKeepsTheAssignedValues) {
  auto plant = addPlant("Fern");
  ASSERT_TRUE(context().save());
  ASSERT_TRUE(store->limitPageCount(*store->pageCount()));
  plant->setName("Big Fern");
  plant->setImageData(Bytes(512 * 1024, 0x42));

  auto saved = context().save();
  ASSERT_FALSE(saved);
  EXPECT_FALSE(saved.error().description.empty());
  EXPECT_EQ(plant->name(), "Big Fern");
  EXPECT_TRUE(plant->hasChanges());

  // Automatic saving may still persist them once saving works again.
  ASSERT_TRUE(store->limitPageCount(1'000'000));
  plant->setNotes("repotted");
  queue.advance(1.0);
  relaunch();
  EXPECT_EQ(plants()[0]->name(), "Big Fern");
  EXPECT_EQ(plants()[0]->imageData()->size(), 512u * 1024);
}

// Queries see unsaved inserts and hand out the very same shared_ptr as plantWithID. By name, "a"
// sorts before "b", so the added plant is index 1, while queryAllPlants lists it first; an unknown
// id gives nullptr.
TEST_F(PlantStoreTest, QueriesAndFetchesShareOneObjectPerPlant) {
  auto added = addPlant("b");
  addPlant("a");
  auto byName = queryPlantsByName(context());
  auto inOrder = queryAllPlants(context());
  ASSERT_EQ(byName.results().size(), 2u);
  EXPECT_EQ(byName.results()[1], added);
  EXPECT_EQ(inOrder.results()[0], added);
  EXPECT_EQ(plantWithID(context(), added->id()), added);
  EXPECT_EQ(plantWithID(context(), Uuid::random()), nullptr);
}

// Running the queue before attaching handlers flushes any initial delivery, so the counters start
// from zero.
TEST_F(PlantStoreTest, LiveQueriesRedeliverOncePerTurnForTheirOwnRecordType) {
  auto plant = addPlant("Fern");
  auto plantsQuery = queryAllPlants(context());
  auto postsQuery = queryGrowthPostsNewestFirst(context());
  queue.runUntilIdle();
  int plantDeliveries = 0, postDeliveries = 0;
  plantsQuery.onChange([&] { ++plantDeliveries; });
  postsQuery.onChange([&] { ++postDeliveries; });

  // Three plant changes in one turn reach the plant query as a single delivery, and the post query
  // not at all.
  plant->setLastCareDate(clock.now());
  plant->setName("Fern II");
  addPlant("Ivy");
  queue.runUntilIdle();
  EXPECT_EQ(plantDeliveries, 1);
  EXPECT_EQ(postDeliveries, 0);
  EXPECT_EQ(plantsQuery.results().size(), 2u);

  context().insert(GrowthPost::create(plant->id(), std::nullopt, "", plant->name(), clock));
  queue.runUntilIdle();
  EXPECT_EQ(plantDeliveries, 1);
  EXPECT_EQ(postDeliveries, 1);

  // Removing a plant redelivers the plant query once more and leaves one result.
  context().remove(plant);
  queue.runUntilIdle();
  EXPECT_EQ(plantDeliveries, 2);
  EXPECT_EQ(plantsQuery.results().size(), 1u);
}

// Advancing the clock 60 seconds between posts gives each post a later creation date, so newest
// first reverses insertion order.
TEST_F(PlantStoreTest, PostsComeNewestFirstAndPlantsByName) {
  auto plant = addPlant("Zebra");
  addPlant("aloe");
  addPlant("Basil");
  for (const char* caption : {"one", "two", "three"}) {
    context().insert(GrowthPost::create(plant->id(), std::nullopt, caption, plant->name(), clock));
    clock.advance(60);
  }
  std::vector<std::string> captions, names;
  for (const auto& post : queryGrowthPostsNewestFirst(context()).results())
    captions.push_back(post->caption());
  for (const auto& p : queryPlantsByName(context()).results()) names.push_back(p->name());
  EXPECT_EQ(captions, (std::vector<std::string>{"three", "two", "one"}));
  // The store's string order puts upper case before lower case.
  EXPECT_EQ(names, (std::vector<std::string>{"Basil", "Zebra", "aloe"}));
}

// After relaunch, lists are read without photo bytes: hasImageData answers with the load count
// still 0, and only reading imageData loads the 300000-byte photo, raising the count to 1.
TEST_F(PlantStoreTest, ListsDoNotReadPhotos) {
  auto plant = addPlant("Fern");
  context().insert(GrowthPost::create(plant->id(), Bytes(300'000, 1), "", "Fern", clock));
  ASSERT_TRUE(context().save());
  relaunch();

  auto listed = queryPlantsByName(context());
  auto posts = queryGrowthPostsNewestFirst(context());
  ASSERT_EQ(listed.results().size(), 1u);
  EXPECT_TRUE(listed.results()[0]->hasImageData());
  EXPECT_TRUE(posts.results()[0]->hasImageData());
  EXPECT_EQ(context().bytesLoadCount(), 0u);
  EXPECT_EQ(posts.results()[0]->imageData()->size(), 300'000u);
  EXPECT_EQ(context().bytesLoadCount(), 1u);
}

// The URL is /store/Plant/<id>/imageData?v=... and its version part changes with the photo only:
// renaming keeps it, and a new photo changes it.
TEST_F(PlantStoreTest, ImageURLsChangeWithThePhoto) {
  auto plant = addPlant("Fern");
  const std::string before = plant->imageURL();
  EXPECT_EQ(before.rfind("/store/Plant/" + plant->id().string() + "/imageData?v=", 0), 0u);
  plant->setName("Fern II");
  EXPECT_EQ(plant->imageURL(), before);
  plant->setImageData(Bytes{7});
  EXPECT_NE(plant->imageURL(), before);
  plant->setImageData(std::nullopt);
  EXPECT_FALSE(plant->hasImageData());
}

// With the store closed, three rows are written directly: one with a non-UUID id, one with text in
// a date column, and one whose enumeration texts match no case.
TEST_F(PlantStoreTest, DamagedRowsAreSkippedAndUnknownEnumerationTextsReadAsTheFirstCase) {
  addPlant("good");
  ASSERT_TRUE(context().save());
  store.reset();
  // The columns after id and name, in table order, shared by the rows that differ only in id and
  // name.
  const std::string rest =
      "'Monstera', 1.0, 1.0, 'Weekly', 'Bright', 'High', '', NULL, 'Office', 0, 1.0)";
  const std::string oddId = Uuid::random().string();
  {
    RawDatabase raw(path);
    ASSERT_TRUE(raw.exec("INSERT INTO Plant VALUES ('1234', 'bad id', " + rest));
    ASSERT_TRUE(raw.exec("INSERT INTO Plant VALUES ('" + Uuid::random().string() +
                         "', 'bad date', 'Monstera', 'last spring', 1.0, 'Weekly', 'Bright', "
                         "'High', '', NULL, 'Office', 0, 1.0)"));
    ASSERT_TRUE(raw.exec("INSERT INTO Plant VALUES ('" + oddId +
                         "', 'odd', 'Cactus', 1.0, 1.0, 'Fortnightly', 'bright', 'High', '', "
                         "NULL, 'Garden', 0, 1.0)"));
  }
  // Captures log lines from the reopen onward, so only reading the damaged rows is recorded.
  platform::ScopedLogCapture log;
  store = open();
  auto all = plants();
  // The two bad rows are skipped and logged as rows 2 and 3, counting the good row as 1.
  ASSERT_EQ(all.size(), 2u);
  const Plant& odd = *all[1];
  // Unknown texts read as the first case of each enumeration. Matching is case-sensitive ("bright"
  // is not "Bright"), and the log holds each warning once although the fields are read three
  // times.
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(odd.careFrequency(), CareFrequency::daily);
    EXPECT_EQ(odd.lightNeeds(), LightNeeds::full);
    EXPECT_EQ(odd.location(), Location::office);
  }
  EXPECT_EQ(odd.species(), "Cactus");  // kept as text; the screens decide what it means
  EXPECT_EQ(
      log.lines(),
      (std::vector<std::string>{
          "Store: skipped Plant row 2: id is not a UUID",
          "Store: skipped Plant row 3: dateAcquired is not a date",
          "Plant " + oddId + ": careFrequency \"Fortnightly\" names no case; read as \"Daily\"",
          "Plant " + oddId + ": lightNeeds \"bright\" names no case; read as \"Bright\"",
          "Plant " + oddId + ": location \"Garden\" names no case; read as \"Office\""}));

  // Saving other changes leaves the damaged rows and texts as they were.
  all[0]->setName("still good");
  // Only the changed plant is written: all four rows remain, and the odd row keeps "Fortnightly"
  // rather than the "Daily" it was read as.
  ASSERT_TRUE(context().save());
  RawDatabase raw(path);
  EXPECT_EQ(raw.rows("SELECT count(*) FROM Plant"), std::vector<std::string>{"4"});
  EXPECT_EQ(raw.rows("SELECT careFrequency FROM Plant WHERE name = 'odd'"),
            std::vector<std::string>{"Fortnightly"});
}

// The file is overwritten with non-database bytes, and the -wal and -shm side files are removed so
// nothing from the earlier session is replayed. Opening must fail mentioning "not a database" and
// leave the file's size unchanged, so the file is neither replaced nor reset.
TEST_F(PlantStoreTest, AStoreThatCannotBeOpenedIsReportedAndKept) {
  store.reset();
  {
    std::ofstream out(path, std::ios::binary);
    out << "PK\x03\x04 a zip file, not a store";
  }
  std::filesystem::remove(path.string() + "-wal");
  std::filesystem::remove(path.string() + "-shm");
  auto opened = openPlantStore(path, queue);
  ASSERT_FALSE(opened);
  EXPECT_NE(opened.error().description.find("not a database"), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(path),
            std::string_view("PK\x03\x04 a zip file, not a store").size());
}

}  // namespace
}  // namespace verdeo
