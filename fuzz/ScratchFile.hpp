#pragma once

#include <filesystem>
#include <string_view>

namespace fuzz {

// For readers that take a file: `bytes` written to `name` in a folder of this process's own,
// which goes when the process ends. The folder lies in /dev/shm when there is one, so a fuzzer's
// millions of writes stay in memory.
std::filesystem::path scratchFile(std::string_view name, std::string_view bytes);

}  // namespace fuzz
