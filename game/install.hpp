#pragma once
// Puts the game into a fresh program run: class-wide values back to their start, the scenes
// registered, the run-long services the game needs.
#include <filesystem>

namespace engine {
class Engine;
}

namespace game {

struct GameConfig {
  // The game's build settings (placement table, ad-unit ids, outside links); empty: the shipped ones, built in.
  std::filesystem::path buildSettingsFile;
  // A folder of level files that replace or join the built-in ones; empty: the built-in levels.
  std::filesystem::path levelsDir;
};

void InstallGame(engine::Engine& engine, const GameConfig& config);

}  // namespace game
