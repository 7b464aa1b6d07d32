#pragma once
// Reading a whole file the game was given, never more than a limit: a script, a settings file or
// a device such as /dev/zero must not exhaust memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::files {

// The whole file as text. Anything but a directory is read (a pipe or a device too), but never
// more than `maxBytes`: nothing comes back when the file is larger or cannot be read, and `error`
// says why in a few words ("larger than 1 MB", "it is a directory", "No such file or directory").
std::optional<std::string> ReadAll(const std::filesystem::path& path, std::size_t maxBytes, std::string& error);

// The same for a file that must be a regular file (a level in an authoring folder): a directory,
// a pipe, a device or a link to one is refused without waiting on it or reading it, and `error`
// names what it is ("it is a named pipe, not a regular file").
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& error);

// The 1-based line that holds byte `offset` (0-based; past the end: the last line), for reports
// that must not quote the file.
std::size_t LineAt(const std::string& text, std::size_t offset);

// A size limit in words: "16 MB", "512 KB", "100 bytes".
std::string SizeText(std::size_t bytes);

}  // namespace engine::files
