// The short run of every fuzz target, for the ordinary builds: each target replays the seeds in
// corpus/<name>/ and then a bounded number of random mutations of them (a few seconds at most),
// from a fixed seed so that a failure comes back on the next run. The long runs are libFuzzer's,
// through the fuzz preset (README.md here).
//
// VERDEO_FUZZ_MUTATIONS and VERDEO_FUZZ_SECONDS change the bounds, VERDEO_FUZZ_SEED the seed. An
// input that fails is written to fuzz-replay-<target> in the working folder first, for replaying
// with the target's libFuzzer binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The header is there with the compiler whether or not this build runs under a sanitizer; its
// functions exist only when one is linked in.
#if defined(__SANITIZE_ADDRESS__)
#define VERDEO_HAVE_SANITIZER_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERDEO_HAVE_SANITIZER_CALLBACK 1
#endif
#endif
#ifdef VERDEO_HAVE_SANITIZER_CALLBACK
#include <sanitizer/common_interface_defs.h>
#endif

#include "fuzz/FuzzTarget.hpp"

namespace fuzz {
namespace {

using Bytes = std::vector<std::uint8_t>;

long fromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// What is being run, so that a crash leaves it behind.
struct Current {
  std::string target;
  const Bytes* input = nullptr;
};
Current current;

void saveCurrentInput() {
  if (!current.input) return;
  std::string name = "fuzz-replay-" + current.target;
  if (std::FILE* out = std::fopen(name.c_str(), "wb")) {
    std::fwrite(current.input->data(), 1, current.input->size(), out);
    std::fclose(out);
    std::fprintf(stderr, "fuzz replay: the failing input is in %s\n", name.c_str());
  }
}

void run(const Target& target, const Bytes& input) {
  current = {std::string(target.name), &input};
  target.entry(input.data(), input.size());
  current.input = nullptr;
}

std::vector<Bytes> readSeeds(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<Bytes> seeds;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return seeds;
}

// A few of the edits libFuzzer makes: flip a bit, set a byte to a random or a boundary value,
// insert or erase a run, copy a run within the input, splice in a run of another seed.
Bytes mutate(const std::vector<Bytes>& seeds, std::mt19937_64& random) {
  auto below = [&](std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  Bytes bytes = seeds[below(seeds.size())];
  const std::size_t edits = 1 + below(8);
  for (std::size_t e = 0; e < edits; ++e) {
    const std::size_t at = below(bytes.size() + 1);
    switch (below(6)) {
      case 0:
        if (at < bytes.size()) bytes[at] ^= static_cast<std::uint8_t>(1u << below(8));
        break;
      case 1: {
        static constexpr std::uint8_t boundary[] = {0, 1, 0x7f, 0x80, 0xff, '"', '{', '[', '\\'};
        if (at < bytes.size())
          bytes[at] = below(2) ? boundary[below(std::size(boundary))]
                               : static_cast<std::uint8_t>(below(256));
        break;
      }
      case 2: {
        Bytes run(1 + below(16));
        for (auto& b : run) b = static_cast<std::uint8_t>(below(256));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        break;
      }
      case 3: {
        const std::size_t length = std::min(bytes.size() - std::min(at, bytes.size()), below(32));
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
        break;
      }
      case 4: {
        if (bytes.empty()) break;
        const std::size_t from = below(bytes.size());
        const std::size_t length = 1 + below(std::min<std::size_t>(bytes.size() - from, 64));
        Bytes run(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                  bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        break;
      }
      default: {
        const Bytes& other = seeds[below(seeds.size())];
        if (other.empty()) break;
        const std::size_t from = below(other.size());
        const std::size_t length = 1 + below(other.size() - from);
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     other.begin() + static_cast<std::ptrdiff_t>(from),
                     other.begin() + static_cast<std::ptrdiff_t>(from + length));
        break;
      }
    }
  }
  return bytes;
}

class ReplayTest : public ::testing::Test {
 public:
  explicit ReplayTest(Target target) : target_(target) {}

  void TestBody() override {
    const std::vector<Bytes> seeds =
        readSeeds(std::filesystem::path(VERDEO_FUZZ_CORPUS) / std::string(target_.name));
    ASSERT_FALSE(seeds.empty()) << "no seeds for " << target_.name;
    for (const Bytes& seed : seeds) run(target_, seed);

    const long mutations = fromEnvironment("VERDEO_FUZZ_MUTATIONS", 3000);
    const auto budget = std::chrono::seconds(fromEnvironment("VERDEO_FUZZ_SECONDS", 3));
    std::mt19937_64 random(static_cast<std::uint64_t>(fromEnvironment("VERDEO_FUZZ_SEED", 13)));
    const auto start = std::chrono::steady_clock::now();
    long done = 0;
    while (done < mutations && std::chrono::steady_clock::now() - start < budget) {
      run(target_, mutate(seeds, random));
      ++done;
    }
    std::printf("%.*s: %zu seeds, %ld mutations\n", static_cast<int>(target_.name.size()),
                target_.name.data(), seeds.size(), done);
  }

 private:
  Target target_;
};

}  // namespace
}  // namespace fuzz

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifdef VERDEO_HAVE_SANITIZER_CALLBACK
  __sanitizer_set_death_callback(fuzz::saveCurrentInput);
#endif
  fuzz::setFailureHook(fuzz::saveCurrentInput);
  for (const fuzz::Target& target : fuzz::targets()) {
    ::testing::RegisterTest(
        "FuzzReplay", std::string(target.name).c_str(), nullptr, nullptr, __FILE__, __LINE__,
        [target]() -> ::testing::Test* { return new fuzz::ReplayTest(target); });
  }
  return RUN_ALL_TESTS();
}
