#pragma once
#include <filesystem>

namespace engine {
class Engine;
}

namespace game {

// Registers every scene of the game: the menu at build index 0, the start scene, and the levels
// of the shipped level files, each replaced or joined by the files of `levelsDir` when given.
void RegisterScenes(engine::Engine& engine, const std::filesystem::path& levelsDir = {});

}  // namespace game
