#include "platform/foundation/AtomicFile.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

Error systemError(const std::string& what, const std::filesystem::path& path) {
  // Reads errno, so callers build the error before close() or unlink() can change it.
  return Error{what + " " + path.string() + ": " + std::strerror(errno)};
}

// The writer's process id in a temporary's name for `fileName`, if `name` is one.
std::optional<pid_t> writerOf(std::string_view name, std::string_view fileName) {
  if (!name.starts_with(fileName)) return std::nullopt;
  name.remove_prefix(fileName.size());
  if (!name.starts_with(kTemporaryMark)) return std::nullopt;
  name.remove_prefix(kTemporaryMark.size());
  // At most nine digits, so the number always fits pid_t and stol cannot overflow; "12345678901"
  // is refused.
  if (name.empty() || name.size() > 9 || !std::all_of(name.begin(), name.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      }))
    return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(name)));
}

}  // namespace

Result<void> replaceFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return Error{"Cannot create " + file.parent_path().string() + ": " + error.message()};

  auto temporary = file;
  temporary += std::string(kTemporaryMark) + std::to_string(::getpid());
  // O_TRUNC empties a temporary this process left earlier under the same name.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return systemError("Cannot create", temporary);
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    // An interrupted write is retried; a zero-byte write counts as failure so the loop cannot
    // spin.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      auto failure = systemError("Cannot write", temporary);
      ::close(fd);
      ::unlink(temporary.c_str());
      return failure;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // The data is on disk before the rename makes it visible, so a crash cannot leave the new name
  // over unwritten bytes.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    auto failure = systemError("Cannot flush", temporary);
    ::unlink(temporary.c_str());
    return failure;
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    auto failure = systemError("Cannot replace", file);
    ::unlink(temporary.c_str());
    return failure;
  }
  // Flushing the folder is best effort; a failure here does not undo the rename already done.
  int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

std::size_t removeLeftoverTemporaries(const std::filesystem::path& file) {
  const std::string fileName = file.filename().string();
  std::size_t removed = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it(file.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const auto& entry = *it;
    const auto writer = writerOf(entry.path().filename().string(), fileName);
    // is_regular_file follows links, so the link check keeps a symlink to a regular file out.
    if (!writer || !entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    // kill(pid, 0) fails with ESRCH only when no such process exists.
    if (*writer != ::getpid() && !(::kill(*writer, 0) != 0 && errno == ESRCH)) continue;
    if (std::filesystem::remove(entry.path(), error)) ++removed;
  }
  return removed;
}

}  // namespace platform
