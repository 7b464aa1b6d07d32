/*
 * Holds an exclusive flock through one open file descriptor. Acquire opens the lock file, tries
 * the lock without waiting and stores the descriptor only once the lock is taken. Closing the
 * descriptor, in the destructor or on assignment, gives the lock up. A value of -1 means nothing
 * is held, which is also what a move leaves in its source, so one lock is not closed twice.
 */
#include "app/data_dir_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace app {

DataDirLock::DataDirLock(DataDirLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& dir, std::string& error) {
  const std::filesystem::path file = dir / kFileName;
  // O_CLOEXEC: a link opener started by the game must not keep the directory locked after it.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // flock needs no write access, so a lock file that can only be read still serves.
  if (fd < 0 && (errno == EROFS || errno == EACCES)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  int rc;
  // flock treats a newly opened descriptor as a separate holder, so calling Acquire again for a
  // directory this object already holds gives InUse.
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved first because close may change errno.
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) return Result::InUse;
    error = "cannot lock " + file.string() + ": " + std::strerror(why);
    return Result::Unavailable;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return Result::Held;
}

}  // namespace app
