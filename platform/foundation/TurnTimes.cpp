/*
 * Measures how long each main-queue turn takes and summarises the times as percentiles. attach
 * adds a start-of-turn observer that records the steady clock and the thread's CPU clock. It also
 * adds an end-of-turn observer that passes the differences to add on this object and, when given,
 * to add on the CPU object. add puts each duration into a 0.1 ms histogram step and keeps the
 * exact longest. percentileMilliseconds walks the steps with a running count, and summary formats
 * four of these figures.
 */
#include "platform/foundation/TurnTimes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

std::chrono::nanoseconds threadCpuTime() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

void TurnTimes::attach(MainQueue& queue, TurnTimes* cpu) {
  queue.addStartOfTurnObserver([this] {
    started_ = std::chrono::steady_clock::now();
    startedOnCpu_ = threadCpuTime();
  });
  queue.addEndOfTurnObserver([this, cpu] {
    add(std::chrono::steady_clock::now() - started_);
    if (cpu) cpu->add(threadCpuTime() - startedOnCpu_);
  });
}

void TurnTimes::add(std::chrono::steady_clock::duration turn) {
  const double ms = std::chrono::duration<double, std::milli>(turn).count();
  // Negative durations count as zero. For example 0.25 ms truncates to step 2, and anything from
  // one second on is clamped into the last step, index 10000.
  const auto step = static_cast<std::size_t>(std::max(0.0, ms) / kStepMilliseconds);
  ++steps_[std::min(step, steps_.size() - 1)];
  ++count_;
  longest_ = std::max(longest_, ms);
}

double TurnTimes::percentileMilliseconds(double share) const {
  if (count_ == 0) return 0;
  // With 100 turns and share 0.95, wanted is 95. The first step where the running count reaches it
  // reports its upper edge, capped by longest_ so the figure never exceeds a turn actually seen.
  // Only the open-ended last step reports longest_ itself.
  const auto wanted = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(count_)));
  std::uint64_t seen = 0;
  for (std::size_t step = 0; step < steps_.size(); ++step) {
    seen += steps_[step];
    if (seen >= wanted && seen > 0)
      return step + 1 == steps_.size()
                 ? longest_
                 : std::min(static_cast<double>(step + 1) * kStepMilliseconds, longest_);
  }
  return longest_;
}

std::string TurnTimes::summary() const {
  char text[200];
  std::snprintf(text, sizeof text,
                "Main queue turns: %zu, median %.1f ms, 95th percentile %.1f ms, 99th %.1f ms, "
                "longest %.1f ms",
                count_, percentileMilliseconds(0.5), percentileMilliseconds(0.95),
                percentileMilliseconds(0.99), longest_);
  return text;
}

}  // namespace platform
