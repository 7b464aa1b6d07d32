#pragma once
// The game's levels: the files built into the executable, each replaced by (or joined by) the file
// of the same name in an authoring folder when one is given (`--levels DIR`). Every file is read
// and checked; a refused file is left out of the list with its one-line message, and the rest of
// the game runs. The scenes registered from this list are the levels the menu offers.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/level_file/level_plan.hpp"

namespace engine {
class Engine;
}

namespace game::level_file {

struct LevelCatalog {
  std::vector<std::shared_ptr<const LevelPlan>> levels;  // in file-name order
  std::vector<std::string> errors;                       // one line each: "FILE: path: what"
  int filesRead = 0;
};

// The built-in files, with those of each folder of `dirs` over them in order (empty paths are
// skipped). Files above 1 MB, unreadable files and names that cannot be a level's are refused like
// a bad file.
LevelCatalog LoadLevels(const std::vector<std::filesystem::path>& dirs);

// Registers a scene for every level of the catalog (a numbered level at its number's build
// index); a level whose scene name is taken already is refused. Each refusal is logged as a
// warning and written to standard error.
void RegisterLevels(engine::Engine& engine, const LevelCatalog& catalog);

}  // namespace game::level_file
