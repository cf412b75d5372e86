#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/foundation/MainQueue.hpp"

namespace platform {

// How long the main queue's turns take, from the first task to the last end-of-turn observer
// (the runtime's render among them), on the steady clock. A fixed histogram of 0.1 ms steps up to
// one second, so a long run costs no more memory than a short one. Opt-in: verdeo measures when
// $VERDEO_TURN_TIMES is set and prints the summary when it exits.
class TurnTimes {
 public:
  // Observes `queue` from now on; observers stay for the queue's lifetime, so this must too.
  // Attach after the runtime, so that its render counts in the turn. `cpu` holds the same turns
  // measured on the main thread's CPU clock: the work itself, without the time the thread waited
  // for a core on a busy machine.
  void attach(MainQueue& queue, TurnTimes* cpu = nullptr);

  void add(std::chrono::steady_clock::duration turn);
  std::size_t count() const { return count_; }
  // The time within which this share of turns ended (0.95: the 95th percentile), in ms: the
  // upper edge of its histogram step.
  double percentileMilliseconds(double share) const;
  double longestMilliseconds() const { return longest_; }
  // "Main queue turns: 1200, median 0.4 ms, 95th percentile 1.2 ms, 99th 2.0 ms, longest 9.8 ms"
  std::string summary() const;

 private:
  static constexpr double kStepMilliseconds = 0.1;
  std::array<std::uint64_t, 10'001> steps_{};  // the last counts everything from one second on
  std::size_t count_ = 0;
  double longest_ = 0;
  std::chrono::steady_clock::time_point started_;
  std::chrono::nanoseconds startedOnCpu_{};
};

}  // namespace platform
