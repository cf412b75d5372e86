#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/testing/TempDirectory.hpp"

namespace platform::testing {

// A full disk in a test: a tmpfs of a few megabytes mounted on a temporary folder, which fill()
// takes to its last byte and makeRoom() frees again. Mounting needs privileges (root in CI); where
// it is not permitted, mounted() is false and the test skips. Unmounted when it goes.
class SmallFilesystem {
 public:
  explicit SmallFilesystem(std::size_t bytes);
  ~SmallFilesystem();
  SmallFilesystem(const SmallFilesystem&) = delete;
  SmallFilesystem& operator=(const SmallFilesystem&) = delete;

  bool mounted() const { return mounted_; }
  // Why it could not be mounted.
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& path() const { return folder_.path(); }

  // Writes a filler file until the file system refuses another byte.
  void fill();
  // Removes the filler.
  void makeRoom();

 private:
  TempDirectory folder_;
  bool mounted_ = false;
  std::string problem_;
};

}  // namespace platform::testing
