#pragma once
// Where the game keeps its files between runs.
#include <filesystem>
#include <optional>
#include <string>

#include "app/data_dir_lock.hpp"

namespace app {

// $XDG_DATA_HOME/missiondrive (when set to an absolute path), else ~/.local/share/missiondrive;
// nullopt when neither variable gives a home for it.
std::optional<std::filesystem::path> DefaultDataDir();

// The folder of one seed's run of `--autoplay --seeds`, inside the data directory.
inline constexpr const char* kSeedRunPrefix = "seed-";

// Whether a file of this name is one the game keeps in its data directory (the store, its
// temporary and kept-aside copies, the analytics log and its previous file, the lock, the
// folders of the autoplay's seed runs).
bool IsGameDataFile(const std::string& name);

struct PreparedDataDir {
  int exitCode = 0;   // 0: ready; 1: another copy of the game uses it; 2: cannot be used
  std::string error;  // one line, when exitCode is not 0
  DataDirLock lock;   // held for as long as the run lasts
};

// Creates the directory if needed and takes its lock; with `fresh`, then removes the game's
// files in it. Nothing is touched when another copy of the game holds the directory. `fresh`
// refuses a directory that holds anything but the game's own files, so that a mistyped path
// (a parent of the home directory, a project folder) is never wiped.
PreparedDataDir PrepareDataDir(const std::filesystem::path& dir, bool fresh);

}  // namespace app
