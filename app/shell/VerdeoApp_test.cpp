/*
 * Tests that a store with damaged Plant rows still opens. Rows with bad ids, bad dates, unknown
 * enumeration texts, nulls, a very large name and a name stored as raw bytes are written straight
 * into SQLite. The app must list what it can read and log each skipped row and each unknown
 * enumeration text. After a session with edits, the skipped rows and every untouched column must
 * be byte-identical, and only the edited values may change.
 */
#include "app/shell/VerdeoApp.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/model/PlantStore.hpp"
#include "app/testing/AppHarness.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/store/RawDatabase_test.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace verdeo {
namespace {

using platform::Uuid;
using platform::store::testing::RawDatabase;
using platform::ui::text;

// Every column of a row as SQLite keeps it (its storage class and its bytes), to compare rows
// byte for byte.
std::vector<std::string> rawRows(RawDatabase& raw, const std::string& where) {
  // Builds one expression per row, e.g. "typeof(id) || ':' || hex(id) || '|' || typeof(name) ...".
  // A change of storage class is then caught even when the value reads the same.
  std::string columns;
  for (const char* column : {"id", "name", "species", "dateAcquired", "lastCareDate",
                             "careFrequency", "lightNeeds", "waterNeeds", "notes", "imageData",
                             "location", "notificationsEnabled", "notificationTime"}) {
    columns += std::string(columns.empty() ? "" : " || '|' || ") + "typeof(" + column +
               ") || ':' || hex(" + column + ")";
  }
  // Ordering by rowid keeps the before and after lists aligned entry for entry.
  return raw.rows("SELECT rowid || '=' || " + columns + " FROM Plant WHERE " + where +
                  " ORDER BY rowid");
}

TEST(VerdeoApp, ADamagedStoreShowsWhatItCanAndNeverRewritesWhatItSkipped) {
  platform::testing::TempDirectory dir;
  platform::testing::ScopedTimeZone rome("Europe/Rome");
  const std::filesystem::path path = dir.path() / "app" / "Verdeo.store";
  {
    // The scope closes the store it opened before raw SQLite writes to the same file.
    platform::ManualClock clock;
    platform::VirtualMainQueue queue(clock);
    ASSERT_TRUE(openPlantStore(path, queue));  // the schema of an ordinary store
  }
  // The columns from lastCareDate on, shared by most rows: lastCareDate 1.0, daily care, empty
  // notes, no image data, location 'Office', notifications off.
  const std::string tail = "1.0, 'Daily', 'Full', 'Moderate', '', NULL, 'Office', 0, 1.0)";
  // 1 << 20 gives a name of 1,048,576 characters, which the app must still list.
  const std::string hugeName(1 << 20, 'N');
  const std::string odd = Uuid::random().string();
  {
    RawDatabase raw(path);
    auto row = [&](const std::string& id, const std::string& name, const std::string& rest) {
      ASSERT_TRUE(raw.exec("INSERT INTO Plant VALUES (" + id + ", " + name + ", " + rest));
    };
    auto uuid = [] { return "'" + Uuid::random().string() + "'"; };
    row(uuid(), "'Fern'", "'Fern', 1.0, " + tail);
    // Rows 2 to 4 have ids that are not UUID text: too short, NULL, and a blob. Rows 5 and 6 have
    // a NULL and a text dateAcquired.
    row("'1234'", "'malformed id'", "'Fern', 1.0, " + tail);
    row("NULL", "'no id'", "'Fern', 1.0, " + tail);
    row("X'00FF'", "'id as bytes'", "'Fern', 1.0, " + tail);
    row(uuid(), "'no date'", "'Fern', NULL, " + tail);
    row(uuid(), "'text date'", "'Fern', 'last spring', " + tail);
    row("'" + odd + "'", "'Odd enumerations'",
        "'Cactus', 1.0, 1.0, 'Fortnightly', 'bright', 'Lots', '', NULL, 'Garden', 0, 1.0)");
    // Name, species and most other columns are NULL, yet this row is one of the five plants
    // fetched later.
    row(uuid(), "NULL", "NULL, 1.0, 1.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1.0)");
    row(uuid(), "'" + hugeName + "'", "'Fern', 1.0, " + tail);
    // Raw bytes stored as TEXT without conversion; the screen is expected to show them with
    // replacement marks.
    row(uuid(), "CAST(X'4261644EC328FF' AS TEXT)", "'Fern', 1.0, " + tail);
  }
  std::vector<std::string> skippedBefore;
  std::vector<std::string> keptBefore;
  {
    RawDatabase raw(path);
    // Rows 2 to 6 are the ones expected to be skipped, and rows 7 on the ones expected to be kept.
    skippedBefore = rawRows(raw, "rowid BETWEEN 2 AND 6");
    keptBefore = rawRows(raw, "rowid >= 7");
  }

  // With onboarding marked done, the app opens on its main screens.
  ASSERT_TRUE(platform::UserDefaults::standard(dir.path()).set("hasCompletedOnboarding", true));
  platform::ScopedLogCapture log;
  AppHarness app(dir.path());
  VerdeoApp verdeo(app.environment);
  auto& h = app.h;
  h.show([&] { return verdeo.body(); });
  // What can be read is listed on today's screen (every plant is overdue), the odd texts read as
  // the first case of their kind.
  EXPECT_TRUE(h.exists(text("Fern")));
  EXPECT_TRUE(h.exists(text("Odd enumerations")));
  EXPECT_TRUE(h.exists(text(hugeName)));
  EXPECT_TRUE(h.exists(text("BadN\xEF\xBF\xBD(\xEF\xBF\xBD"))) << "shown with replacement marks";
  for (const std::string line : {"Store: skipped Plant row 2: id is not a UUID",
                                 "Store: skipped Plant row 3: id is not a UUID",
                                 "Store: skipped Plant row 4: id is not a UUID",
                                 "Store: skipped Plant row 5: dateAcquired is not a date",
                                 "Store: skipped Plant row 6: dateAcquired is not a date"}) {
    EXPECT_TRUE(log.contains(line)) << line;
  }
  EXPECT_TRUE(log.contains("Plant " + odd +
                           ": careFrequency \"Fortnightly\" names no case; read as \"Daily\""));

  // A session with changes, saved automatically: Fern watered on the screen (its row comes
  // first), a rename and a note.
  ASSERT_TRUE(h.tap(text("Done")));
  // Only the five readable rows are in the context; the skipped ones never become Plant objects.
  auto plants = fetchAllPlants(app.context()).value();
  ASSERT_EQ(plants.size(), 5u);
  auto named = [&](const std::string& name) {
    return *std::find_if(plants.begin(), plants.end(),
                         [&](const auto& plant) { return plant->name() == name; });
  };
  named("Fern")->setName("Fern, renamed");
  named("Odd enumerations")->setNotes("changed next to odd texts");
  // Lets time pass so that the automatic save runs.
  h.advance(2);

  RawDatabase raw(path);
  // The skipped rows are byte-identical, so the save did not rewrite them.
  EXPECT_EQ(rawRows(raw, "rowid BETWEEN 2 AND 6"), skippedBefore);
  std::vector<std::string> keptAfter = rawRows(raw, "rowid >= 7");
  ASSERT_EQ(keptAfter.size(), keptBefore.size());
  // The odd row changed in its notes only; every other byte of it, and of the rows nobody
  // touched, is as it was.
  EXPECT_NE(keptAfter[0], keptBefore[0]);
  // The unknown enumeration texts are still as stored after the save, though the app read them as
  // the first case.
  EXPECT_EQ(raw.rows("SELECT careFrequency || lightNeeds || waterNeeds || location FROM Plant "
                     "WHERE rowid = 7"),
            std::vector<std::string>{"FortnightlybrightLotsGarden"});
  EXPECT_EQ(raw.rows("SELECT notes FROM Plant WHERE rowid = 7"),
            std::vector<std::string>{"changed next to odd texts"});
  for (std::size_t i = 1; i < keptBefore.size(); ++i) EXPECT_EQ(keptAfter[i], keptBefore[i]);
  // Row 1 shows the rename, and its lastCareDate has moved past the inserted 1.0 because of the
  // Done tap. SQLite prints the comparison as 1.
  EXPECT_EQ(raw.rows("SELECT name, lastCareDate > 1.0 FROM Plant WHERE rowid = 1"),
            std::vector<std::string>{"Fern, renamed|1"});
}

}  // namespace
}  // namespace verdeo
