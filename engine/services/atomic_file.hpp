#pragma once
// File operations that a kill at any moment cannot tear.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::files {

// Replaces `path` with `contents`: writes `<path>.tmp` in the same directory, flushes and syncs
// it, renames it over `path` and syncs the directory. Readers see the old or the new contents,
// never a mix. Returns an error text, or nothing on success.
std::optional<std::string> WriteAtomically(const std::filesystem::path& path, const std::string& contents);

// Moves `path` to the first free name `<path><suffix><n>` (n = 1, 2, ...) without ever replacing
// an existing file. Returns the new path, or nothing when the move failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, const std::string& suffix);

}  // namespace engine::files
