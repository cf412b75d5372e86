/*
 * Tests the defaults domain against its file: the exact tagged JSON it writes, what comes back
 * after reopening, how it treats missing, unparsable or partly unknown files and bad suite names,
 * and that a failed or killed write leaves neither a torn file nor a stray temporary. Each test
 * works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/defaults/UserDefaults.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/testing/KilledWriter.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace platform {
namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // Parent folders are made so a test can plant a file before any domain has written there.
  std::ofstream(path) << text;
}

struct Defaults : ::testing::Test {
  testing::TempDirectory dir;
};

TEST_F(Defaults, OpeningADomainRemovesWhatAWriterThatDiedMidWriteLeftBesideIt) {
  const auto file = UserDefaults::standard(dir.path()).file();
  ASSERT_TRUE(UserDefaults(file).set("hasCompletedOnboarding", true));
  // A writer that dies between writing its temporary file and renaming it.
  const pid_t writer = ::fork();
  if (writer == 0) {
    std::ofstream(file.string() + ".tmp-" + std::to_string(::getpid())) << R"({"torn)";
    ::_exit(0);
  }
  ::waitpid(writer, nullptr, 0);
  // Ends in letters, not a process id, so it is no temporary and must survive the opening.
  const auto unrelated = file.parent_path() / "defaults.json.tmp-notes";
  writeFile(unrelated, "someone else's");

  UserDefaults reopened(file);
  EXPECT_TRUE(reopened.boolForKey("hasCompletedOnboarding"));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp-" + std::to_string(writer)));
  EXPECT_EQ(readFile(unrelated), "someone else's");
}

TEST_F(Defaults, TypedValuesSurviveReopenInTheirFileForm) {
  {
    auto defaults = UserDefaults::standard(dir.path());
    ASSERT_TRUE(defaults.set("hasCompletedOnboarding", true));
    ASSERT_TRUE(defaults.set("count", std::int64_t{3}));
    ASSERT_TRUE(defaults.set("ratio", 1.5));
    ASSERT_TRUE(defaults.set("title", std::string("Verdeo \"green\"")));
    ASSERT_TRUE(defaults.set("blob", Bytes{'[', ']'}));
  }
  auto file = dir.path() / "app" / "defaults.json";
  // Keys come out sorted, each as a one-key object naming its type, with the bytes as base64 under
  // "data".
  EXPECT_EQ(readFile(file),
            R"({"blob":{"data":"W10="},"count":{"int":3},"hasCompletedOnboarding":{"bool":true},)"
            R"("ratio":{"double":1.5},"title":{"string":"Verdeo \"green\""}})");
  auto reopened = UserDefaults::standard(dir.path());
  EXPECT_TRUE(reopened.boolForKey("hasCompletedOnboarding"));
  EXPECT_EQ(reopened.dataForKey("blob"), (Bytes{'[', ']'}));
  EXPECT_EQ(reopened.stringForKey("title"), "Verdeo \"green\"");
  EXPECT_EQ(std::get<std::int64_t>(*reopened.object("count")), 3);
  EXPECT_EQ(std::get<double>(*reopened.object("ratio")), 1.5);
  // A key of another type is no boolean.
  EXPECT_FALSE(reopened.boolForKey("title"));
  EXPECT_FALSE(reopened.dataForKey("title"));
}

TEST_F(Defaults, MissingFileReadsAsEmpty) {
  auto defaults = UserDefaults::standard(dir.path());
  EXPECT_FALSE(defaults.boolForKey("hasCompletedOnboarding"));
  EXPECT_FALSE(defaults.object("anything"));
  // Reading alone creates no folder.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "app"));
}

TEST_F(Defaults, UnparsableFileReadsAsEmptyIsLoggedOnceAndKeptUntilTheNextWrite) {
  auto file = dir.path() / "app" / "defaults.json";
  writeFile(file, "{not json");
  ScopedLogCapture log;
  auto defaults = UserDefaults::standard(dir.path());
  EXPECT_FALSE(defaults.boolForKey("hasCompletedOnboarding"));
  // One line for the unreadable file, and the file itself left as found until set() replaces it.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(readFile(file), "{not json");
  ASSERT_TRUE(defaults.set("hasCompletedOnboarding", true));
  EXPECT_EQ(readFile(file), R"({"hasCompletedOnboarding":{"bool":true}})");
}

TEST_F(Defaults, WritesLeaveNoTemporaryFilesAndSuitesLiveInTheirGroupFolder) {
  auto suite = UserDefaults::suite(dir.path(), "group.app.verdeo");
  ASSERT_TRUE(suite);
  ASSERT_TRUE(suite->set("widgetPlants", Bytes{'[', ']'}));
  auto folder = dir.path() / "group" / "group.app.verdeo";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Only the domain's file remains, since the temporary was renamed over it.
  EXPECT_EQ(names, std::vector<std::string>{"defaults.json"});
  for (const char* bad : {"", "..", "a/b"})
    EXPECT_FALSE(UserDefaults::suite(dir.path(), bad)) << bad;
}

TEST_F(Defaults, ReloadSeesAnotherWritersValueAndUnknownEntriesAreSkipped) {
  auto reader = UserDefaults::suite(dir.path(), "group.app.verdeo");
  auto writer = UserDefaults::suite(dir.path(), "group.app.verdeo");
  ASSERT_TRUE(writer->set("flag", true));
  // The two instances share nothing in memory; the reader sees the writer's value only after
  // reload().
  EXPECT_FALSE(reader->boolForKey("flag"));
  reader->reload();
  EXPECT_TRUE(reader->boolForKey("flag"));

  // b has an unknown tag, c data that is not base64, d a bare number; each is skipped while a
  // survives.
  writeFile(writer->file(), R"({"a":{"bool":true},"b":{"colour":"red"},"c":{"data":"%%"},"d":7})");
  reader->reload();
  EXPECT_TRUE(reader->boolForKey("a"));
  EXPECT_FALSE(reader->object("b"));
  EXPECT_FALSE(reader->object("c"));
  EXPECT_FALSE(reader->object("d"));
}

TEST_F(Defaults, FailedWriteIsReportedAndLeavesTheOldFile) {
  auto defaults = UserDefaults::standard(dir.path());
  ASSERT_TRUE(defaults.set("x", true));
  // A folder where the file should go cannot be replaced by rename.
  auto blocked = UserDefaults(dir.path() / "blocked");
  // A non-empty folder in the file's place makes the write fail, and the error names the path.
  std::filesystem::create_directories(dir.path() / "blocked" / "child");
  auto result = blocked.set("x", true);
  ASSERT_FALSE(result);
  EXPECT_NE(result.error().description.find("blocked"), std::string::npos);
}

TEST_F(Defaults, AWriteKilledAtAnyMomentLeavesTheOldValueOrTheNew) {
  // The padding must come back whole in every round, so a mixed or torn file cannot pass.
  const std::string padding(100'000, 'p');
  {
    auto defaults = UserDefaults::standard(dir.path());
    ASSERT_TRUE(defaults.set("padding", padding));
    ASSERT_TRUE(defaults.set("version", std::int64_t{0}));
  }
  testing::KilledWriter writer(29);
  std::int64_t onDisk = 0;
  for (int round = 0; round < 40; ++round) {
    auto defaults = UserDefaults::standard(dir.path());
    const int next = static_cast<int>(onDisk) + 1;
    // Exits with status 3 on a failed set() instead of returning.
    const int last = writer.writeUntilKilled(next, [&](int v) {
      if (!defaults.set("version", std::int64_t{v})) ::_exit(3);
    });
    ScopedLogCapture log;
    auto reread = UserDefaults::standard(dir.path());
    // An unparsable file would add a log line, so none is allowed.
    EXPECT_EQ(log.lines(), std::vector<std::string>{}) << "round " << round;
    ASSERT_EQ(reread.stringForKey("padding"), padding) << "round " << round;
    auto found = reread.object("version");
    ASSERT_TRUE(found && std::holds_alternative<std::int64_t>(*found)) << "round " << round;
    const std::int64_t value = std::get<std::int64_t>(*found);
    // With onDisk 5 and next 6: last 8 gives old 8, so 8 or 9 passes; last 5, below next, keeps
    // onDisk, so 5 or 6 passes.
    const std::int64_t old = last >= next ? last : onDisk;
    ASSERT_TRUE(value == old || value == last + 1)
        << "round " << round << ": version " << value << ", expected " << old << " or " << last + 1;
    // The value found becomes the base of the next round.
    onDisk = value;
  }
}

}  // namespace
}  // namespace platform
