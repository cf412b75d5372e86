/*
 * Tests replaceFileAtomically and removeLeftoverTemporaries on real files: whole replacement with
 * folders made, failures that keep the old content, which leftover names go, writes killed midway,
 * and a full disk. Each test uses its own temporary folder; the full-disk test skips where no
 * small file system can be mounted.
 */
#include "platform/foundation/AtomicFile.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "platform/testing/KilledWriter.hpp"
#include "platform/testing/SmallFilesystem.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace platform {
namespace {

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AtomicFile, CreatesFoldersAndReplacesWholeContentLeavingNoTemporary) {
  testing::TempDirectory dir;
  const auto file = dir.path() / "a" / "b" / "state.json";
  ASSERT_TRUE(replaceFileAtomically(file, "a much longer first content"));
  // A shorter second content must not keep the first one's tail.
  ASSERT_TRUE(replaceFileAtomically(file, "short"));
  EXPECT_EQ(contentsOf(file), "short");
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    ++entries;
  EXPECT_EQ(entries, 1u);
}

TEST(AtomicFile, AFailureIsAnErrorAndLeavesTheFileAsItWas) {
  testing::TempDirectory dir;
  const auto file = dir.path() / "state.json";
  ASSERT_TRUE(replaceFileAtomically(file, "old"));
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directory(dir.path() / ("state.json.tmp-" + std::to_string(::getpid())));
  auto result = replaceFileAtomically(file, "new");
  ASSERT_FALSE(result);
  EXPECT_NE(result.error().description.find("state.json"), std::string::npos);
  EXPECT_EQ(contentsOf(file), "old");
}

// The id of a process that has ended and been reaped.
pid_t endedProcess() {
  const pid_t child = ::fork();
  // Reaped at once, so the id is that of an ended process.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(AtomicFile, LeftoverTemporariesOfEndedWritersAndOfThisProcessGoAndNothingElse) {
  testing::TempDirectory dir;
  const auto file = dir.path() / "state.json";
  const std::string ended = std::to_string(endedProcess());
  const std::string self = std::to_string(::getpid());
  // The parent is still running, so its id stands for a live writer.
  const std::string alive = std::to_string(::getppid());
  const std::set<std::string> leftovers = {"state.json.tmp-" + ended, "state.json.tmp-" + self};
  const std::set<std::string> kept = {
      "state.json",
      "state.json.tmp-" + alive,        // a writer that may still rename it
      "other.json.tmp-" + ended,        // another file's
      "xstate.json.tmp-" + ended,       // a name that only ends like it
      "state.json.tmp-" + ended + "x",  // not a process id
      "state.json.tmp-",
      "state.json.tmp-12345678901",
      "state.json.bak",
  };
  for (const auto& name : leftovers) std::ofstream(dir.path() / name) << "torn";
  for (const auto& name : kept) std::ofstream(dir.path() / name) << "kept";
  // A folder or a link by a leftover's name is nothing a writer made.
  const std::string endedAgain = std::to_string(endedProcess());
  std::filesystem::create_directory(dir.path() / ("state.json.tmp-" + endedAgain));
  // A link named like a temporary is not removed, whatever its number.
  std::filesystem::create_symlink("state.json", dir.path() / ("state.json.tmp-" + ended + "0"));

  EXPECT_EQ(removeLeftoverTemporaries(file), leftovers.size());
  std::set<std::string> remaining;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    remaining.insert(entry.path().filename());
  auto expected = kept;
  expected.insert({"state.json.tmp-" + endedAgain, "state.json.tmp-" + ended + "0"});
  EXPECT_EQ(remaining, expected);
  EXPECT_EQ(contentsOf(file), "kept");
  // A missing folder gives nothing to scan and answers 0.
  EXPECT_EQ(removeLeftoverTemporaries(dir.path() / "missing" / "state.json"), 0u);
}

TEST(AtomicFile, AFolderThatCannotBeMadeIsAnError) {
  testing::TempDirectory dir;
  ASSERT_TRUE(replaceFileAtomically(dir.path() / "plain", "x"));
  // plain is a file, so no folder can be made under it.
  EXPECT_FALSE(replaceFileAtomically(dir.path() / "plain" / "inside.json", "y"));
}

// Every version has a length and a body of its own, some hundreds of kilobytes long so that a
// write takes a while: a torn or mixed file cannot pass for one.
std::string version(int n) {
  // version(1) is "1:" then 107919 letters b; length and letter change with n, so two versions
  // mixed together match neither.
  return std::to_string(n) + ":" + std::string(100'000 + (n * 7919) % 200'000, char('a' + n % 26));
}

std::optional<int> versionIn(const std::string& contents) {
  auto colon = contents.find(':');
  // A colon at 0 would leave stoi nothing to read, so it is no version.
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  int n = std::stoi(contents.substr(0, colon));
  // The whole content is rebuilt and compared, so a torn file answers nothing.
  if (contents != version(n)) return std::nullopt;
  return n;
}

TEST(AtomicFile, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
  testing::TempDirectory dir;
  const auto file = dir.path() / "state.json";
  ASSERT_TRUE(replaceFileAtomically(file, version(0)));
  testing::KilledWriter writer(13);
  int onDisk = 0;
  int next = 1;
  for (int round = 0; round < 80; ++round) {
    const int last = writer.writeUntilKilled(next, [&](int v) {
      if (!replaceFileAtomically(file, version(v))) ::_exit(3);
    });
    auto found = versionIn(contentsOf(file));
    ASSERT_TRUE(found) << "round " << round << ": the file is torn";
    // With onDisk 3, next 4 and last 3, old is 3 and the file may hold 3 or 4; with last 6, old is
    // 6 and 6 or 7 passes.
    const int old = last >= next ? last : onDisk;
    ASSERT_TRUE(*found == old || *found == last + 1) << "round " << round << ": version " << *found
                                                     << ", expected " << old << " or " << last + 1;
    onDisk = *found;
    // Each round starts after what the file holds.
    next = onDisk + 1;
  }
}

TEST(AtomicFile, OnAFullDiskAWriteFailsKeepsTheOldFileAndWorksOnceThereIsRoom) {
  // 2 << 20 bytes is 2 MiB, and each version is under 300 kB.
  testing::SmallFilesystem disk(2 << 20);
  if (!disk.mounted()) GTEST_SKIP() << disk.problem();
  const auto file = disk.path() / "state.json";
  ASSERT_TRUE(replaceFileAtomically(file, version(1)));
  disk.fill();
  auto failed = replaceFileAtomically(file, version(2));
  ASSERT_FALSE(failed);
  // The message carries strerror's text for ENOSPC.
  EXPECT_NE(failed.error().description.find("No space left on device"), std::string::npos)
      << failed.error().description;
  EXPECT_EQ(versionIn(contentsOf(file)), 1);

  disk.makeRoom();
  ASSERT_TRUE(replaceFileAtomically(file, version(2)));
  EXPECT_EQ(versionIn(contentsOf(file)), 2);
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
    entries.push_back(entry.path().filename());
  // The failed write's temporary was unlinked, and the later one renamed over the file.
  EXPECT_EQ(entries, std::vector<std::string>{"state.json"}) << "no temporary is left behind";
}

}  // namespace
}  // namespace platform
