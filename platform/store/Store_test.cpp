/*
 * Tests Store::open against real files in a temporary folder. They check that a fresh store gets
 * one plain table per entity, a list index and a write-ahead log, and that reopening keeps saved
 * rows. They also check that a text file, a database lacking columns, or a folder at the path is
 * rejected and left exactly as it was. A record type with a picture between its other values
 * shows, by counting pages read, that listing rows never reads their bytes.
 */
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/foundation/VirtualMainQueue.hpp"
#include "platform/store/Note_test.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace platform::store {
namespace {

using testing::Note;
using testing::RawDatabase;

// Reads the whole file as raw bytes, so a test can compare it with what was written before
// opening.
std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct StoreOpening : ::testing::Test {
  platform::testing::TempDirectory dir;
  // Two levels below the temporary folder, so open must first create the missing "app" folder.
  std::filesystem::path path = dir.path() / "app" / "Verdeo.store";
  ManualClock clock;
  VirtualMainQueue queue{clock};
};

TEST_F(StoreOpening, CreatesOneBareTablePerEntityAndAListIndexBesideBytes) {
  {
    // Scoped so the store is closed before the file is inspected through a separate connection.
    auto store = Store::open(path, testing::noteSchema(), queue);
    ASSERT_TRUE(store) << store.error().description;
  }
  RawDatabase raw(path);
  // Only Note, with its BLOB column, gains a "_list" index; each column's declared type follows
  // its attribute type.
  EXPECT_EQ(raw.rows("SELECT type, name FROM sqlite_schema ORDER BY name"),
            (std::vector<std::string>{"table|Note", "index|Note_list", "table|Tag"}));
  // cid|name|type|notnull|dflt_value|pk
  EXPECT_EQ(raw.rows("PRAGMA table_info(Note)"),
            (std::vector<std::string>{"0|id|TEXT|0|NULL|0", "1|title|TEXT|0|NULL|0",
                                      "2|created|REAL|0|NULL|0", "3|count|INTEGER|0|NULL|0",
                                      "4|pinned|INTEGER|0|NULL|0", "5|attachment|BLOB|0|NULL|0"}));
  EXPECT_EQ(raw.rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(StoreOpening, ReopensAnExistingStoreWithoutTouchingItsRows) {
  {
    auto store = Store::open(path, testing::noteSchema(), queue);
    ASSERT_TRUE(store);
    (*store)->mainContext().insert(Note::make("kept"));
    ASSERT_TRUE((*store)->mainContext().save());
  }
  // Finding the saved row shows that the second open recognised the existing table instead of
  // recreating it.
  auto store = Store::open(path, testing::noteSchema(), queue);
  ASSERT_TRUE(store) << store.error().description;
  auto count = (*store)->mainContext().count<Note>();
  ASSERT_TRUE(count);
  EXPECT_EQ(*count, 1u);
}

TEST_F(StoreOpening, UnusableFilesAreReportedAndLeftAsTheyWere) {
  struct Case {
    const char* name;
    std::string bytes;  // written as the file's content before opening
    const char* reason;
  };
  std::string foreign;
  {
    // A real database whose Note table lacks most of the columns.
    RawDatabase raw(dir.path() / "foreign.db");
    // Builds a genuine database whose Note table lacks "created", then its bytes become a test
    // case's content.
    raw.exec("CREATE TABLE Note (id TEXT, title TEXT); INSERT INTO Note VALUES ('x', 'y')");
  }
  foreign = contents(dir.path() / "foreign.db");
  const Case cases[] = {
      {"text", "these are not the bytes of a database, nor anything like them\n",
       "file is not a database"},
      {"foreign schema", foreign, "The table Note has no column created"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Recreated on each pass because the file is rewritten in place before every open.
    std::filesystem::create_directories(path.parent_path());
    // Truncating first makes the file hold exactly the case's bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    auto store = Store::open(path, testing::noteSchema(), queue);
    ASSERT_FALSE(store);
    EXPECT_NE(store.error().description.find(c.reason), std::string::npos)
        << store.error().description;
    EXPECT_NE(store.error().description.find(path.string()), std::string::npos);
    // Byte-for-byte equality shows that the rejected open wrote nothing.
    EXPECT_EQ(contents(path), c.bytes);
    // No log beside the file shows the write-ahead mode was never switched on for a rejected file.
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
  }
}

// A record whose picture sits between its other values, so that they are stored behind it.
class Snapshot final : public Record {
 public:
  static const Entity& entityDescription() {
    // Attribute order sets column order, so "taken" and "label" are stored after the possibly
    // large "picture".
    static const Entity entity{"Snapshot",
                               {{"id", AttributeType::uuid},
                                {"picture", AttributeType::bytes},
                                {"taken", AttributeType::date},
                                {"label", AttributeType::string}},
                               [] { return std::shared_ptr<Record>(new Snapshot()); }};
    return entity;
  }
  // Indices 0 to 3 follow the attribute order of entityDescription; an absent picture is stored as
  // NULL.
  static std::shared_ptr<Snapshot> make(int n, std::optional<Bytes> picture) {
    std::shared_ptr<Snapshot> snapshot(new Snapshot());
    snapshot->setValue(0, Uuid::random());
    snapshot->setValue(1, std::move(picture));
    snapshot->setValue(2, Date::fromReferenceSeconds(n));
    snapshot->setValue(3, "#" + std::to_string(n));
    return snapshot;
  }
  Date taken() const { return dateValue(2); }
  const std::string& label() const { return stringValue(3); }

 private:
  Snapshot() : Record(entityDescription()) {}
};

TEST_F(StoreOpening, ListingRecordsReadsNoneOfTheirBytes) {
  // 40 pictures of 64 KB are 640 pages of 4 KB; the list of them fits in a few.
  constexpr int kRows = 40;
  // Every picture has the same 64 KB of the value 7; rows with n a multiple of 4 (0, 4, …, 36) get
  // none, so 30 of the 40 rows hold one.
  const Bytes picture(64 * 1024, 7);
  const std::vector<const Entity*> schema{&Snapshot::entityDescription()};
  // The second pass has the table made beforehand without an index, so the store must build the
  // index later over rows that already exist.
  for (bool tableMadeElsewhere : {false, true}) {
    SCOPED_TRACE(tableMadeElsewhere ? "a table made without the index" : "a table made here");
    // Removing the folder makes each pass start from no file at all.
    std::filesystem::remove_all(path.parent_path());
    std::filesystem::create_directories(path.parent_path());
    if (tableMadeElsewhere) {
      RawDatabase raw(path);
      // The table exists before open, so Table::check answers true and open creates only the list
      // index.
      ASSERT_TRUE(
          raw.exec("CREATE TABLE Snapshot (id TEXT, picture BLOB, taken REAL, label TEXT)"));
    }
    {
      auto store = Store::open(path, schema, queue);
      ASSERT_TRUE(store) << store.error().description;
      for (int n = 0; n < kRows; ++n)
        (*store)->mainContext().insert(
            Snapshot::make(n, n % 4 ? std::optional(picture) : std::nullopt));
      ASSERT_TRUE((*store)->mainContext().save());
    }
    if (tableMadeElsewhere) {
      RawDatabase raw(path);
      // Dropping the index after saving makes the next open rebuild it from the rows already
      // stored.
      ASSERT_TRUE(raw.exec("DROP INDEX Snapshot_list"));
    }
    // The first opening may build the index and the second finds it; both must list cheaply.
    for (const char* opening : {"first", "second"}) {
      SCOPED_TRACE(opening);
      auto store = Store::open(path, schema, queue);
      ASSERT_TRUE(store) << store.error().description;
      // Taken after open, so any reading done to build the index is not counted against the list.
      const auto before = (*store)->pagesRead();
      auto list = (*store)->mainContext().fetch<Snapshot>();
      ASSERT_TRUE(list) << list.error().description;
      ASSERT_EQ(list->size(), std::size_t{kRows});
      for (int n = 0; n < kRows; ++n) {
        const auto& snapshot = *(*list)[static_cast<std::size_t>(n)];
        EXPECT_EQ(snapshot.taken(), Date::fromReferenceSeconds(n));
        EXPECT_EQ(snapshot.label(), "#" + std::to_string(n));
        // Whether a picture exists comes from the list row alone, without loading it.
        EXPECT_EQ(snapshot.hasBytes(1), n % 4 != 0);
      }
      // Thirty 64 KB pictures span hundreds of overflow pages; fewer than 10 pages shows that none
      // were followed.
      EXPECT_LT((*store)->pagesRead() - before, 10);
      EXPECT_EQ((*store)->mainContext().bytesLoadCount(), 0u);
    }
  }
}

// A folder at the file's path makes SQLite fail to open it, and the folder is left in place.
TEST_F(StoreOpening, AFolderInTheWayIsAnError) {
  std::filesystem::create_directories(path);
  auto store = Store::open(path, testing::noteSchema(), queue);
  ASSERT_FALSE(store);
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace platform::store
