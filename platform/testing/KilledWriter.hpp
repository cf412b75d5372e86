#pragma once

#include <functional>
#include <random>

namespace platform::testing {

// Power loss in a test: a child process writes versions first, first + 1, … of some file, one
// after the other, and is killed with SIGKILL after a random pause of up to `maxPauseSeconds`,
// anywhere inside a write: between creating the temporary file, writing it, flushing it and
// renaming it. Answers the last version whose write had returned before the kill (first - 1
// when none had); the file may hold that version or the one being written, nothing else.
//
// Each round is a fresh fork, so the child starts with the parent's state and dies with
// nothing flushed but what the write itself made durable.
class KilledWriter {
 public:
  explicit KilledWriter(unsigned seed, double maxPauseSeconds = 0.03)
      : random_(seed), pause_(0, maxPauseSeconds) {}

  int writeUntilKilled(int first, const std::function<void(int version)>& write);

 private:
  std::mt19937 random_;
  std::uniform_real_distribution<double> pause_;
};

}  // namespace platform::testing
