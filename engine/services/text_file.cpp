/*
 * Reads a file in chunks into a string, and words sizes and positions for messages. The reader
 * gives back either the complete text or nothing plus a reason, and each return after a successful
 * open closes the descriptor first. Its over-limit message is built by the size formatter.
 */
#include "engine/services/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine::files {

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
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal that interrupts the read is no failure, so the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The message is taken before close, which may overwrite errno.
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
