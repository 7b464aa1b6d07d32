#pragma once
// Starting a program run of the game: one Engine with the services installed in a fixed order,
// then the game itself. The executable, the scenario harness (again at each `restart`) and tests
// that want the whole game all start runs through here.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/engine.hpp"

namespace app {

struct RunConfig {
  std::filesystem::path dataDir;            // the settings store and the analytics log live here
  std::filesystem::path adsFile;            // simulated ad networks' settings; empty: defaults
  std::filesystem::path buildSettingsFile;  // the game's build settings; empty: the shipped ones
  std::filesystem::path levelsDir;          // level files over the built-in ones; empty: none
  std::filesystem::path scriptLevelsDir;    // a scenario's own level files, over those; empty: none
  int fps = 60;
  std::uint64_t seed = 1;
  bool verbose = false;
};

// Builds the Engine and installs, in order: the settings store, analytics, application, input,
// the physics world, the simulated ad networks, then the game, then the engine's demo scene
// ("Demo"): at build index 0 while the game has no scene there, else after the game's scenes.
std::unique_ptr<engine::Engine> StartRun(const RunConfig& config);

}  // namespace app
