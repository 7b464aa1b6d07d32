#pragma once
// Puts the game into a fresh program run: class-wide values back to their start, the scenes
// registered, the run-long services the game needs.
#include <filesystem>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

struct GameConfig {
  // The game's build settings (placement table, ad-unit ids, outside links); empty: the shipped ones, built in.
  std::filesystem::path buildSettingsFile;
  // Folders of level files that replace or join the built-in ones, each over those before it;
  // empty paths are skipped.
  std::vector<std::filesystem::path> levelsDirs;
};

void InstallGame(engine::Engine& engine, const GameConfig& config);

}  // namespace game
