#include "platform/testing/SmallFilesystem.hpp"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform::testing {

namespace {
const char* kFiller = ".filler";
}

SmallFilesystem::SmallFilesystem(std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (::mount("tmpfs", folder_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
    mounted_ = true;
  else
    problem_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
}

SmallFilesystem::~SmallFilesystem() {
  if (!mounted_) return;
  // A store still open elsewhere in the test keeps the mount busy; detach it then.
  if (::umount(folder_.path().c_str()) != 0) ::umount2(folder_.path().c_str(), MNT_DETACH);
}

void SmallFilesystem::fill() {
  int fd = ::open((path() / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  // Large blocks first, then single bytes, so that not even a small write finds room.
  std::vector<char> block(64 * 1024, 'f');
  for (std::size_t size = block.size(); size > 0; size /= 2)
    while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  ::close(fd);
}

void SmallFilesystem::makeRoom() {
  ::unlink((path() / kFiller).c_str());
}

}  // namespace platform::testing
