/*
 * Forks a child that calls `write` with versions counting up from `first` and reports each
 * finished one through a pipe, kills it with SIGKILL after a random pause, and answers the last
 * version the child reported. A version after that one may have been cut off mid-write.
 */
#include "platform/testing/KilledWriter.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>

namespace platform::testing {

int KilledWriter::writeUntilKilled(int first, const std::function<void(int)>& write) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::close(report[0]);
    for (std::int32_t version = first;; ++version) {
      write(version);
      // Written whole or not at all: four bytes are far below the pipe's atomic size.
      if (::write(report[1], &version, sizeof version) != sizeof version) ::_exit(1);
    }
  }
  ::close(report[1]);
  // Sleeps for a number of seconds that pause_ draws from random_.
  std::this_thread::sleep_for(std::chrono::duration<double>(pause_(random_)));
  ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
    throw std::runtime_error("the writing child ended before it was killed");
  // If nothing was reported, the answer is first − 1. Reads stop at end of file, since both ends
  // that could write are closed.
  std::int32_t last = first - 1;
  std::int32_t reported = 0;
  while (::read(report[0], &reported, sizeof reported) == sizeof reported) last = reported;
  ::close(report[0]);
  return last;
}

}  // namespace platform::testing
