#pragma once

// One fuzz target's entry point, written once and built two ways:
// - with VERDEO_LIBFUZZER (the fuzz preset), as the LLVMFuzzerTestOneInput of its own libFuzzer
//   binary;
// - otherwise, registered under its name for the replay test of every build (FuzzReplay_test.cpp),
//   which feeds it the seeds in corpus/<name>/ and a bounded number of mutations of them.
//
//   VERDEO_FUZZ_TARGET(user_defaults) {
//     ... use `data` and `size` ...
//     return 0;
//   }
//
// A broken property is reported with fuzz::fail(), which aborts the way libFuzzer expects.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
  std::string_view name;
  Entry entry;
};

// Every target linked into this program (the replay test links them all).
std::vector<Target>& targets();

struct Registration {
  Registration(std::string_view name, Entry entry) { targets().push_back({name, entry}); }
};

// Reports a broken property of the code under test and aborts.
[[noreturn]] void fail(std::string_view what);
// Runs before fail() aborts (the replay test saves the input there).
void setFailureHook(void (*hook)());

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

#ifdef VERDEO_LIBFUZZER
#define VERDEO_FUZZ_TARGET(name)                                                      \
  static int fuzzOneInput(const std::uint8_t* data, std::size_t size);                \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return fuzzOneInput(data, size);                                                  \
  }                                                                                   \
  static int fuzzOneInput(const std::uint8_t* data, std::size_t size)
#else
#define VERDEO_FUZZ_TARGET(name)                                               \
  static int name##OneInput(const std::uint8_t* data, std::size_t size);       \
  static const ::fuzz::Registration name##Registration{#name, name##OneInput}; \
  static int name##OneInput(const std::uint8_t* data, std::size_t size)
#endif
