/*
 * Writes fuzz inputs to files under one folder per process, made with mkdtemp on first use and
 * removed with everything in it when the process exits normally.
 */
#include "fuzz/ScratchFile.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fuzz {
namespace {

struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string pattern = (std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
    pattern += "/verdeo-fuzz-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then holds the new folder's path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder for the fuzzer");
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

std::filesystem::path scratchFile(std::string_view name, std::string_view bytes) {
  static const ScratchFolder folder;
  std::filesystem::path file = folder.path / name;
  // The name may hold subfolders, which are made as needed.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

}  // namespace fuzz
