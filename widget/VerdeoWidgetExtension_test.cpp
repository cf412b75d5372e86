// The extension as the home screen runs it: a child process, its command line, its answer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/defaults/UserDefaults.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "widget/WidgetPlant.hpp"

namespace verdeo::widget {
namespace {

// What one run of the extension leaves behind: its exit code, which is -1 when it did not exit
// normally, and the text it wrote to stdout and stderr.
struct Outcome {
  int exit;
  std::string out, err;
};

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test gets a fresh temporary directory, which holds the redirect files and also serves as
// the data directory.
struct Extension : ::testing::Test {
  platform::testing::TempDirectory dir;

  // Arguments are passed through the shell as they are: keep them free of quotes.
  Outcome run(const std::string& arguments, const std::string& timeZone = "Europe/Rome") {
    // TZ is set for the child alone, the binary path and both redirect targets are single-quoted,
    // and each run overwrites the two output files.
    const auto out = dir.path() / "out", err = dir.path() / "err";
    const std::string command = "TZ=" + timeZone + " '" + VERDEO_WIDGET_EXTENSION + "' " +
                                arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    // WIFEXITED and WEXITSTATUS decode the status std::system returns; a run ended by a signal
    // gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
  }
  // The --data-dir option pointing at the temporary directory, quoted for the shell.
  std::string data() const { return "--data-dir '" + dir.path().string() + "'"; }
};

// The lines lack the directory or the request, name two requests, an unknown request or an unknown
// family, leave --family without a value, repeat an option, give an empty directory or add an
// unknown flag. Each must exit with status 2, write nothing to stdout and print the usage line to
// stderr.
TEST_F(Extension, EveryBadCommandLineExitsWithTheUsageAndAnswersNothing) {
  for (const std::string& arguments : std::vector<std::string>{
           "",
           "timeline",
           data(),
           data() + " timeline snapshot",
           data() + " weather",
           data() + " timeline --family",
           data() + " timeline --family systemLarge",
           data() + " timeline --family systemSmall --family systemMedium",
           "--data-dir '' timeline",
           data() + " " + data() + " timeline",
           data() + " timeline --verbose",
       }) {
    const Outcome r = run(arguments);
    EXPECT_EQ(r.exit, 2) << arguments;
    EXPECT_EQ(r.out, "") << arguments;
    EXPECT_NE(r.err.find("usage: VerdeoWidgetExtension --data-dir DIR "
                         "placeholder|snapshot|timeline [--family systemSmall|systemMedium]"),
              std::string::npos)
        << arguments;
  }
}

TEST_F(Extension, AnswersOneEntryAndOnlyTheTimelineAPolicy) {
  // All nine pairings of request and family, including no family at all.
  for (const char* request : {"placeholder", "snapshot", "timeline"}) {
    for (const char* family : {"", " --family systemSmall", " --family systemMedium"}) {
      const std::string arguments = data() + " " + request + family;
      const Outcome r = run(arguments);
      ASSERT_EQ(r.exit, 0) << arguments << r.err;
      const auto answer = platform::Json::parse(r.out);
      ASSERT_EQ(answer.at("entries").size(), 1u) << arguments;
      const auto& entry = answer["entries"][0];
      EXPECT_TRUE(entry.at("date").is_number());
      // The directory holds no snapshot, so every answer lists no plants and its view is the empty
      // state.
      EXPECT_EQ(entry.at("plants"), platform::Json::array());
      EXPECT_TRUE(entry.at("view").is_object());
      EXPECT_NE(entry["view"].dump().find("All caught up!"), std::string::npos);
      // Only a timeline request carries a reload policy, and its instant must lie after the
      // entry's date.
      EXPECT_EQ(answer.contains("policy"), std::string(request) == "timeline") << arguments;
      if (answer.contains("policy")) {
        EXPECT_GT(answer["policy"]["after"].template get<double>(),
                  entry["date"].template get<double>());
      }
    }
  }
}

TEST_F(Extension, AnUnreadableSnapshotIsAnEmptyListWithNothingLogged) {
  // The same suite path the provider reads; filling it with text that is not JSON must still give
  // a successful run with no plants and an empty stderr.
  const auto suite = dir.path() / "group" / "group.app.verdeo";
  std::filesystem::create_directories(suite);
  std::ofstream(suite / "defaults.json") << "{ not json";
  const Outcome r = run(data() + " timeline");
  ASSERT_EQ(r.exit, 0);
  EXPECT_EQ(platform::Json::parse(r.out)["entries"][0]["plants"], platform::Json::array());
  EXPECT_EQ(r.err, "");
}

TEST_F(Extension, ListsTheDuePlantsOfTheSnapshotInBothFamilies) {
  // Cared for on 1 January 2001, and due every day since.
  platform::Json snapshot = platform::Json::array();
  // Four daily plants, one more than the view lists, so the "1 more" line must appear.
  for (const char* name : {"Basil", "Fern", "Ivy", "Aloe"})
    snapshot.push_back({{"id", platform::Uuid::random().string()},
                        {"name", name},
                        {"careFrequency", "Daily"},
                        {"lastCareDate", 0.25}});
  const std::string bytes = snapshot.dump();
  // The snapshot is stored as bytes under the shared group key, the form the provider decodes.
  ASSERT_TRUE(platform::UserDefaults::suite(dir.path(), kAppGroupIdentifier)
                  ->set(kWidgetPlantsKey, platform::Bytes(bytes.begin(), bytes.end())));
  for (const char* family : {"systemSmall", "systemMedium"}) {
    const Outcome r = run(data() + " timeline --family " + family);
    ASSERT_EQ(r.exit, 0) << r.err;
    const auto entry = platform::Json::parse(r.out)["entries"][0];
    // The answer echoes each plant's fields exactly as stored, so the decode and re-encode keep
    // every value.
    EXPECT_EQ(entry["plants"], snapshot) << family;
    const std::string view = entry["view"].dump();
    // The first three names and "1 more" appear in both families, and the fourth name does not.
    for (const char* shown : {"Basil", "Fern", "Ivy", "1 more"})
      EXPECT_NE(view.find(shown), std::string::npos) << family << ": " << shown;
    EXPECT_EQ(view.find("Aloe"), std::string::npos) << family;
  }
}

}  // namespace
}  // namespace verdeo::widget
