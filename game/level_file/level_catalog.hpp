#pragma once
// The game's levels: the files built into the executable, each replaced by (or joined by) the file
// of the same name in an authoring folder when one is given (`--levels DIR`). Every file is read
// and checked one at a time, and nothing of it is kept but where to find it: a level's scene is
// built from its file when it is played. A refused file is left out of the list with its one-line
// message, and the rest of the game runs. The scenes registered from this list are the levels the
// menu offers.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/level_file/level_reader.hpp"

namespace engine {
class Engine;
}

namespace game::level_file {

// The most files a level file may hold, and the most level files (*.json) a folder may hold.
inline constexpr std::size_t kMaxLevelFileBytes = 1 << 20;
inline constexpr std::size_t kMaxFolderLevelFiles = 1000;

// A sound level: its scene, and where its file is read when the scene is built.
struct LevelEntry {
  std::string file;  // "1.json"
  std::string scene;
  int buildIndex = -1;
  std::string_view builtIn;    // the built-in file's text, or empty when the file is `path`
  std::filesystem::path path;  // the authoring folder's file
};

struct LevelCatalog {
  std::vector<LevelEntry> levels;   // in file-name order
  std::vector<std::string> errors;  // one printable line each: "FILE: path: what"
  int filesRead = 0;                // every file that looks like a level's (*.json), sound or refused
};

// The built-in files, with those of each folder of `dirs` over them in order (empty paths are
// skipped). Every entry of a folder named *.json is checked or refused: files above 1 MB,
// directories, pipes, devices and links to them, unreadable files and names that cannot be a
// level's are refused like a bad file. A folder of more than kMaxFolderLevelFiles of them is
// refused whole with one line (the built-in levels stay).
LevelCatalog LoadLevels(const std::vector<std::filesystem::path>& dirs);

// Reads and checks the entry's file as it is now: the plan to build, or the line that refuses it.
ReadOutcome ReadEntry(const LevelEntry& entry);

// Registers a scene for every level of the catalog (a numbered level at its number's build
// index); a level whose scene name is taken already is refused. Each refusal is logged as a
// warning and written to standard error. A file that no longer reads when its level is played
// (changed since the start) is refused the same way and the menu comes back.
void RegisterLevels(engine::Engine& engine, const LevelCatalog& catalog);

}  // namespace game::level_file
