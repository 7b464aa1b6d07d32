#pragma once
// One copy of the game per data directory: two copies writing one store would tear it or lose a
// purchase. The lock is an flock on <dir>/missiondrive.lock, which the kernel drops when the
// process ends in any way (kill -9 included), so a crash never leaves the directory locked.
#include <filesystem>
#include <string>

namespace app {

class DataDirLock {
 public:
  enum class Result { Held, InUse, Unavailable };

  DataDirLock() = default;
  DataDirLock(DataDirLock&& other) noexcept;
  DataDirLock& operator=(DataDirLock&& other) noexcept;
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;
  ~DataDirLock();

  // Takes the lock of an existing directory. InUse: another process holds it. Unavailable: no
  // lock file can be opened there (a read-only directory, where no copy can write the store
  // either); `error` then says why.
  Result Acquire(const std::filesystem::path& dir, std::string& error);
  bool held() const { return fd_ >= 0; }

  static constexpr const char* kFileName = "missiondrive.lock";

 private:
  int fd_ = -1;
};

}  // namespace app
