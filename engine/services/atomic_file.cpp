#include "engine/services/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine::files {
namespace {

// Reads errno, so it has to run before any other call that could change it.
std::string Why(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

// write may take only part of the data: if 4 of 10 bytes go out, the loop goes on at byte 4 with 6
// left. An interrupted call is repeated; empty data succeeds without a write.
bool WriteFully(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

int SyncRetrying(int fd) {
  int rc;
  do rc = ::fsync(fd);
  while (rc != 0 && errno == EINTR);
  return rc;
}

// Makes the rename itself durable; a failure here loses no data, so it is not reported.
void SyncDirectory(const std::filesystem::path& dir) {
  // A bare file name has an empty parent path, which stands for the current directory.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  SyncRetrying(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> WriteAtomically(const std::filesystem::path& path, const std::string& contents) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Why("cannot create", temp);
  // The data must be on disk before the rename, or a crash could leave the new name on incomplete
  // contents.
  if (!WriteFully(fd, contents) || SyncRetrying(fd) != 0) {
    // The text is built before close and unlink, which may overwrite errno.
    std::string error = Why("cannot write", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return error;
  }
  // close can still report a write error; the target has not been touched at this point.
  if (::close(fd) != 0) {
    std::string error = Why("cannot write", temp);
    ::unlink(temp.c_str());
    return error;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    std::string error = Why("cannot replace", path);
    ::unlink(temp.c_str());
    return error;
  }
  SyncDirectory(path.parent_path());
  return std::nullopt;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, const std::string& suffix) {
  for (int n = 1; n < 100000; ++n) {
    std::filesystem::path target = path;
    target += suffix + std::to_string(n);
#ifdef __EMSCRIPTEN__
    // A page's file system has one writer (this page) and neither RENAME_NOREPLACE nor hard
    // links: a free name stays free until the rename.
    if (::access(target.c_str(), F_OK) == 0) continue;
    if (::rename(path.c_str(), target.c_str()) == 0) return target;
    return std::nullopt;
#else
    // RENAME_NOREPLACE refuses to replace a file that appeared meanwhile.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      SyncDirectory(path.parent_path());
      return target;
    }
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
    // A file system without RENAME_NOREPLACE: a hard link fails on an existing name as well.
    if (::link(path.c_str(), target.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) return std::nullopt;
      SyncDirectory(path.parent_path());
      return target;
    }
    if (errno != EEXIST) return std::nullopt;
#endif
  }
  return std::nullopt;
}

}  // namespace engine::files
