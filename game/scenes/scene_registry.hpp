#pragma once
#include <filesystem>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// Registers every scene of the game: the menu at build index 0, the start scene, and the levels
// of the shipped level files, each replaced or joined by the files of the folders `levelsDirs` (later ones over
// earlier).
void RegisterScenes(engine::Engine& engine, const std::vector<std::filesystem::path>& levelsDirs = {});

}  // namespace game
