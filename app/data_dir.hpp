#pragma once
// Where the game keeps its files between runs.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// $XDG_DATA_HOME/missiondrive (when set to an absolute path), else ~/.local/share/missiondrive;
// nullopt when neither variable gives a home for it.
std::optional<std::filesystem::path> DefaultDataDir();

// Creates the directory if needed; with `fresh`, removes everything in it first. Refuses to empty
// the file system root or the home directory, which no mistyped option should wipe. Returns an
// error message, or "" on success.
std::string PrepareDataDir(const std::filesystem::path& dir, bool fresh);

}  // namespace engine
