#include "engine/services/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine::files {

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

// Reads the open `fd` to its end, never past `maxBytes`, and closes it.
std::optional<std::string> ReadOpen(int fd, std::size_t maxBytes, std::string& error) {
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    // One byte past the limit is enough to know: the rest is never read.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
      error = "larger than " + SizeText(maxBytes);
      ::close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

}  // namespace

std::optional<std::string> ReadAll(const std::filesystem::path& path, std::size_t maxBytes, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    error = "it is a directory";
    return std::nullopt;
  }
  return ReadOpen(fd, maxBytes, error);
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& error) {
  // Non-blocking: opening a named pipe would otherwise wait for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = std::string("it is ") + KindOf(info.st_mode) + ", not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  // The size is known before a byte is read: a file too large is refused at once.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    error = "larger than " + SizeText(maxBytes);
    return std::nullopt;
  }
  return ReadOpen(fd, maxBytes, error);
}

std::size_t LineAt(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

std::string SizeText(std::size_t bytes) {
  // Only exact multiples move up a unit, so nothing is rounded: 1572864 gives "1536 KB", 1536
  // gives "1536 bytes".
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace engine::files
