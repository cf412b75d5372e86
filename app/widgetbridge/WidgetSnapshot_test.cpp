/*
 * Checks the widget snapshot end to end over a temporary data folder: the stored JSON, the log
 * lines, the reload count, that failures keep the earlier snapshot, and that the widget extension
 * binary reads a record back as written. Each test uses the fixture's folder, counting widget
 * center and log capture.
 */
#include "app/widgetbridge/WidgetSnapshot.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/model/Plant.hpp"
#include "app/widgetbridge/WidgetPlant.hpp"
#include "platform/defaults/UserDefaults.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace verdeo {
namespace {

using platform::Date;

// Builds a plant from an id string; the id may be given in lower case, because the stored form is
// upper case.
std::shared_ptr<Plant> plant(std::string_view id, std::string name, CareFrequency frequency,
                             Date lastCare, std::optional<platform::Bytes> image = std::nullopt) {
  return Plant::create({
      .id = platform::Uuid::parse(id).value(),
      .name = std::move(name),
      .species = "Monstera",
      .dateAcquired = lastCare,
      .lastCareDate = lastCare,
      .careFrequency = frequency,
      .lightNeeds = LightNeeds::partial,
      .waterNeeds = WaterNeeds::moderate,
      .notes = "",
      .imageData = std::move(image),
      .location = Location::livingRoom,
      .notificationsEnabled = false,
      .notificationTime = lastCare,
  });
}

// A name the encoder must escape (quotes, a backslash) beside a slash, emoji and accented letters.
const std::string kOddName = "Fern \"Big\" \\ 1/2 🌿 Ñandú";

struct Snapshot : ::testing::Test {
  platform::testing::TempDirectory dir;
  platform::widgetkit::WidgetCenter center;
  platform::ScopedLogCapture log;

  // The file on disk behind the group's shared defaults.
  std::filesystem::path suiteFile() const {
    return dir.path() / "group" / "group.app.verdeo" / "defaults.json";
  }
  // Reads the snapshot back through a fresh suite, as the widget would, instead of from the
  // writer's copy.
  std::optional<std::string> stored() const {
    auto bytes = platform::UserDefaults::suite(dir.path(), kAppGroupIdentifier)
                     ->dataForKey(kWidgetPlantsKey);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  }
};

TEST_F(Snapshot, WritesEveryPlantAsCompactJsonDataLogsEachStepAndAsksForAReload) {
  const std::vector<std::shared_ptr<Plant>> plants = {
      plant("e621e1f8-c36c-495a-93fc-0c247a3e6e5f", kOddName, CareFrequency::weekly,
            Date::fromReferenceSeconds(762'520'542.25), platform::Bytes{0xFF, 0xD8, 0xFF}),
      plant("0F8FAD5B-D9CB-469F-A165-70867728950E", "Basil", CareFrequency::monthly,
            Date::fromReferenceSeconds(762'000'000)),
  };
  writeWidgetSnapshot(plants, dir.path(), center);

  // The lower-case id comes back upper case; quotes and the backslash are escaped, while the
  // slash, emoji and accents pass as they are. The first plant's image is absent, and 762000000 is
  // written as 762000000.0 because the date is a double.
  EXPECT_EQ(stored(),
            R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","name":"Fern \"Big\" \\ 1/2 🌿 Ñandú",)"
            R"("careFrequency":"Weekly","lastCareDate":762520542.25},)"
            R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Basil",)"
            R"("careFrequency":"Monthly","lastCareDate":762000000.0}])");
  EXPECT_EQ(
      log.lines(),
      (std::vector<std::string>{
          "Updating widget data with 2 plants",
          "Syncing plant: " + kOddName + ", Last care: 2025-03-01 11:15:42 +0000, Freq: Weekly",
          "Syncing plant: Basil, Last care: 2025-02-23 10:40:00 +0000, Freq: Monthly",
          "Successfully encoded and saved 2 plants to UserDefaults",
          "Widget timelines reloaded",
      }));
  // Exactly one reload follows one successful write.
  EXPECT_EQ(center.reloadRequests(), 1);
  // A data value, as the defaults file keeps bytes.
  std::ifstream in(suiteFile());
  EXPECT_TRUE(platform::Json::parse(in)["widgetPlants"].contains("data"));
}

TEST_F(Snapshot, NoPlantsIsAnEmptyArrayAndStillAReload) {
  // An empty span still writes "[]" and reloads.
  writeWidgetSnapshot({}, dir.path(), center);
  EXPECT_EQ(stored(), "[]");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "Updating widget data with 0 plants",
                             "Successfully encoded and saved 0 plants to UserDefaults",
                             "Widget timelines reloaded",
                         }));
  EXPECT_EQ(center.reloadRequests(), 1);
}

TEST_F(Snapshot, AFailedEncodingOrWriteKeepsThePreviousSnapshotAndAsksForNoReload) {
  // A first write leaves "[]", so the later failures can be seen to keep it.
  writeWidgetSnapshot({}, dir.path(), center);
  log.clear();
  const auto broken =
      plant("0F8FAD5B-D9CB-469F-A165-70867728950E", "Bad \xC3 name", CareFrequency::daily, Date());
  writeWidgetSnapshot(std::vector{broken}, dir.path(), center);
  // The three lines are the count, the plant's line, and then the error, since plants are logged
  // before encoding.
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.lines()[2].starts_with("Error encoding widget plants: ")) << log.lines()[2];
  EXPECT_EQ(stored(), "[]");

  // The group folder cannot be written: a file stands where it should be.
  platform::testing::TempDirectory blocked;
  // A file named "group" stands where the group folder must be created, so the write fails.
  std::ofstream(blocked.path() / "group") << "";
  log.clear();
  writeWidgetSnapshot({}, blocked.path(), center);
  // Two lines: the count and the save error; with no plants there is no per-plant line.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.lines()[1].starts_with("Error saving widget plants: ")) << log.lines()[1];
  // The count is still the 1 from the first write; neither failure added a reload.
  EXPECT_EQ(center.reloadRequests(), 1);
}

TEST_F(Snapshot, TheWidgetReadsARecordBackUnchanged) {
  // The zone is far from UTC, so a record read back unchanged shows the stored date does not
  // depend on the local zone.
  platform::testing::ScopedTimeZone pinned("Asia/Tokyo");
  const auto record = plant("e621e1f8-c36c-495a-93fc-0c247a3e6e5f", kOddName, CareFrequency::daily,
                            Date::fromReferenceSeconds(700'000'000.125));
  writeWidgetSnapshot(std::vector{record}, dir.path(), center);

  // Runs the widget binary on the same data folder and asks it for a medium timeline as JSON on
  // its output.
  const std::string command = std::string("'") + VERDEO_WIDGET_EXTENSION + "' --data-dir '" +
                              dir.path().string() + "' timeline --family systemMedium";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  // Reads until end of file.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  // A 0 from `pclose` means the widget exited with status 0.
  ASSERT_EQ(pclose(pipe), 0);
  const auto answer = platform::Json::parse(out);
  ASSERT_EQ(answer["entries"][0]["plants"].size(), 1u);
  // Compares with the record's own JSON, so the id, name, frequency and the fractional date
  // 700000000.125 must all survive the round trip.
  EXPECT_EQ(answer["entries"][0]["plants"][0],
            platform::Json::parse(toJson(WidgetPlant::from(*record)).dump()));
  EXPECT_EQ(answer["entries"][0]["plants"][0]["name"], kOddName);
  // The name must also reach the widget's rendered view, not only its data.
  EXPECT_NE(answer["entries"][0]["view"].dump().find("1/2 🌿 Ñandú"), std::string::npos);
}

}  // namespace
}  // namespace verdeo
