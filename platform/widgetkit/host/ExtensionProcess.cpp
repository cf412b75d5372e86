/*
 * Runs a widget extension as a child process and hands its standard output to a callback on the
 * io_context, or nullopt on failure. runExtensionProcess spawns the program with stdout on a pipe
 * and opens a pidfd for its exit; a shared Child then reads the pipe, waits on the pidfd and runs
 * a time-limit timer, each async handler keeping it alive. The callback runs once, after the pipe
 * has closed and the child has been reaped; a timeout, output over the limit, or an exit other
 * than status 0 makes it nullopt.
 */
#include "platform/widgetkit/host/ExtensionProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <memory>

#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

extern char** environ;

namespace platform::widgetkit {
namespace {

namespace asio = boost::asio;

struct Child : std::enable_shared_from_this<Child> {
  Child(asio::io_context& io, pid_t pid_, int outFd, int exitFd, std::size_t max)
      : pid(pid_), out(io, outFd), exit(io, exitFd), timer(io), maxOutput(max) {}

  void start(std::chrono::milliseconds limit) {
    auto self = shared_from_this();
    timer.expires_after(limit);
    timer.async_wait([self](boost::system::error_code error) {
      // A cancelled timer reports an error, so only a real expiry kills.
      if (!error) self->kill();
    });
    read();
    exit.async_wait(asio::posix::stream_descriptor::wait_read,
                    [self](boost::system::error_code) { self->reap(); });
  }

  void read() {
    auto self = shared_from_this();
    out.async_read_some(asio::buffer(chunk),
                        [self](boost::system::error_code error, std::size_t n) {
                          self->output.append(self->chunk.data(), n);
                          // Past the limit the child is killed; `failed` then ends reading on this
                          // same call.
                          if (self->output.size() > self->maxOutput) self->kill();
                          if (error || self->failed) {
                            self->outputClosed = true;
                            self->finishIfDone();
                            return;
                          }
                          self->read();
                        });
  }

  void kill() {
    // After reaping, the pid may belong to another process, so no signal is sent.
    if (exited) return;
    failed = true;
    ::kill(pid, SIGKILL);
  }

  void reap() {
    int status = 0;
    // The process file descriptor is readable once the child has ended: this does not wait.
    if (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      failed = true;
    exited = true;
    timer.cancel();
    finishIfDone();
  }

  void finishIfDone() {
    // Waits for both the pipe's end and the reap; clearing `done` keeps the callback to one call.
    if (!exited || !outputClosed || !done) return;
    auto callback = std::move(done);
    done = nullptr;
    boost::system::error_code ignored;
    out.close(ignored);
    exit.close(ignored);
    callback(failed ? std::nullopt : std::optional<std::string>(std::move(output)));
  }

  pid_t pid;
  asio::posix::stream_descriptor out, exit;
  asio::steady_timer timer;
  std::size_t maxOutput;
  std::array<char, 16384> chunk{};
  std::string output;
  bool outputClosed = false, exited = false, failed = false;
  std::function<void(std::optional<std::string>)> done;
};

}  // namespace

void runExtensionProcess(asio::io_context& io, const std::filesystem::path& program,
                         const std::vector<std::string>& arguments, std::chrono::milliseconds limit,
                         std::function<void(std::optional<std::string>)> done,
                         std::size_t maxOutputBytes) {
  // Posted, so `done` never runs inside runExtensionProcess itself.
  auto fail = [&io, &done] { asio::post(io, [done = std::move(done)] { done(std::nullopt); }); };
  std::array<int, 2> pipe{};
  // O_CLOEXEC keeps both ends out of the child except the write end dup'ed onto its stdout.
  if (pipe2(pipe.data(), O_CLOEXEC) != 0) return fail();

  std::vector<std::string> argvText{program.string()};
  argvText.insert(argvText.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& text : argvText) argv.push_back(text.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  // Only standard input, output and error: the host's sockets are none of the child's business,
  // and a child that hangs must not keep them open.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (spawned != 0) {
    ::close(pipe[0]);
    return fail();
  }
  const int exitFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  // Without a pidfd the exit cannot be awaited, so the child is killed and reaped at once to leave
  // no zombie.
  if (exitFd < 0) {
    ::kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ::close(pipe[0]);
    return fail();
  }
  auto child = std::make_shared<Child>(io, pid, pipe[0], exitFd, maxOutputBytes);
  child->done = std::move(done);
  child->start(limit);
}

}  // namespace platform::widgetkit
