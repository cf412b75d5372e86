/*
 * Starts the program as a child with its standard output sent to a file, then polls that file
 * until the address line yields the port and token. The object owns the child's pid: `hasEnded`,
 * `kill` and `terminate` reap it, and the destructor kills it if it still runs. A pid of -1 marks
 * a child already reaped or an object moved from, and every method checks it first.
 */
#include "app/testing/VerdeoProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace verdeo {

platform::Result<VerdeoProcess> VerdeoProcess::start(const std::filesystem::path& program,
                                                     const std::filesystem::path& dataDirectory,
                                                     const std::filesystem::path& outputFile,
                                                     const std::vector<std::string>& environment,
                                                     const std::vector<std::string>& arguments,
                                                     double timeoutSeconds) {
  // With port 0 the program picks its own port; the port is read back from the address line.
  std::vector<std::string> line{program.string(), "--data-dir", dataDirectory.string(),
                                "--no-open",      "--port",     "0"};
  line.insert(line.end(), arguments.begin(), arguments.end());
  // A file left by an earlier run must not be read for this one's address.
  std::error_code ignored;
  std::filesystem::remove(outputFile, ignored);
  pid_t pid = ::fork();
  if (pid < 0) return platform::Error{"Cannot start verdeo: fork failed"};
  if (pid == 0) {
    // Exit status 126 means the output file could not be opened and 127 that `execv` failed; the
    // parent sees either as an end before serving. `O_CLOEXEC` closes this descriptor at exec,
    // while the `dup2` copy on standard output stays open.
    int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) ::_exit(126);
    ::dup2(out, STDOUT_FILENO);
    // `putenv` keeps the pointer itself, and the strings stay alive in the child's copy of
    // `environment` until exec replaces the image.
    for (const auto& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> argv;
    for (auto& argument : line) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  VerdeoProcess process(pid, outputFile);
  static const std::regex address(R"(Verdeo is running at http://127\.0\.0\.1:(\d+)/#token=(\w+))");
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // Each pass rereads the whole file, then sleeps 10 ms.
  while (std::chrono::steady_clock::now() < deadline) {
    std::smatch found;
    const std::string seen = process.output();
    if (std::regex_search(seen, found, address)) {
      process.port_ = static_cast<std::uint16_t>(std::stoi(found[1]));
      process.token_ = found[2];
      return process;
    }
    int status = 0;
    // A child that exited is already reaped here, so `pid_` is cleared; otherwise the destructor
    // would signal a pid that may now belong to another process.
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      process.pid_ = -1;
      return platform::Error{"verdeo ended before it served: " + seen};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return platform::Error{"verdeo printed no address within the time allowed"};
}

VerdeoProcess::VerdeoProcess(VerdeoProcess&& other) noexcept
    : pid_(other.pid_),
      output_(std::move(other.output_)),
      port_(other.port_),
      token_(std::move(other.token_)),
      ended_(std::move(other.ended_)) {
  // Only one object may own the child, or two destructors would kill it.
  other.pid_ = -1;
}

VerdeoProcess::~VerdeoProcess() {
  if (pid_ > 0) kill();
}

std::string VerdeoProcess::output() const {
  std::ifstream in(output_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool VerdeoProcess::hasEnded() {
  if (pid_ <= 0) return true;
  int status = 0;
  // The result is 0 while the child still runs.
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
  pid_ = -1;
  ended_ = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                               : "exited with status " + std::to_string(WEXITSTATUS(status));
  return true;
}

void VerdeoProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  wait();
}

int VerdeoProcess::terminate() {
  if (pid_ <= 0) return -1;
  ::kill(pid_, SIGTERM);
  return wait();
}

int VerdeoProcess::wait() {
  int status = 0;
  // Interrupted waits are retried.
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  // An end by signal gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

long VerdeoProcess::residentKiB() const {
  if (pid_ <= 0) return 0;
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace verdeo
