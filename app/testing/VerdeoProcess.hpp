#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/foundation/Result.hpp"

namespace verdeo {

// The real verdeo, started as a person starts it (--data-dir, --port 0, --no-open) for tests and
// benchmarks of the whole program. Its standard output goes to a file, read back for the address
// line and the log lines, so a chatty run never blocks on a full pipe.
class VerdeoProcess {
 public:
  // `environment` entries ("TZ=UTC") are added to this process's own; `arguments` follow the
  // usual ones ("--sample-data").
  static platform::Result<VerdeoProcess> start(const std::filesystem::path& program,
                                               const std::filesystem::path& dataDirectory,
                                               const std::filesystem::path& outputFile,
                                               const std::vector<std::string>& environment = {},
                                               const std::vector<std::string>& arguments = {},
                                               double timeoutSeconds = 60);
  VerdeoProcess(VerdeoProcess&& other) noexcept;
  VerdeoProcess& operator=(VerdeoProcess&&) = delete;
  // Kills the process if it still runs.
  ~VerdeoProcess();

  pid_t pid() const { return pid_; }
  std::uint16_t port() const { return port_; }
  const std::string& token() const { return token_; }
  // Everything written on standard output so far.
  std::string output() const;

  // Whether the process has ended on its own (it is then reaped).
  bool hasEnded();
  // How it ended, once hasEnded() has said so: "killed by signal 15", "exited with status 1".
  const std::string& endedHow() const { return ended_; }
  // SIGKILL, then waits for the process to end.
  void kill();
  // SIGTERM and waits: the exit status, or -1 when it ended otherwise.
  int terminate();
  // Resident memory now, in KiB (VmRSS), 0 once the process is gone.
  long residentKiB() const;

 private:
  VerdeoProcess(pid_t pid, std::filesystem::path outputFile)
      : pid_(pid), output_(std::move(outputFile)) {}
  int wait();

  pid_t pid_ = -1;
  std::filesystem::path output_;
  std::uint16_t port_ = 0;
  std::string token_;
  std::string ended_;
};

}  // namespace verdeo
