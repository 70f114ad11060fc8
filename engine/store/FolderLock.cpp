#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace qe {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  if (folder.empty()) {
    problem_ = "there is no data folder";
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kLockFileName;
  // O_NOFOLLOW: a link planted at the name is refused, not followed to create a file elsewhere.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
      state_ = State::Taken;
      problem_ = "another game is running on the data folder " + folder.string();
    } else {
      problem_ = "cannot lock " + file.string() + ": " + std::strerror(error);
    }
    return;
  }
  state_ = State::Held;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace qe
