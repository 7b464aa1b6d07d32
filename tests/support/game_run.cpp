/*
 * Runs the whole game under test and lets tests find, click and inspect it by object name. Starts
 * go through Restart, which ends the current run, puts the data directory into `config`, starts
 * the app and calls the GameStarted hook.
 */
#include "tests/support/game_run.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/script/script_lookup.hpp"
#include "engine/ui/button.hpp"

namespace testing_support {

void GameRun::SetUp() {
  // The base class makes the data directory and starts a bare engine, which Restart then replaces
  // with the game's.
  FreshRun::SetUp();
  Restart();
}

void GameRun::Restart() {
  EndRun();
  config.dataDir = dataDir();
  engine_ = app::StartRun(config);
  GameStarted();
}

void GameRun::FreshInstall() {
  // The run ends before the directory is emptied, because ending it writes the store and would
  // bring old progress back.
  EndRun();
  std::filesystem::remove_all(dataDir());
  std::filesystem::create_directories(dataDir());
  Restart();
}

engine::GameObject* GameRun::Named(const std::string& name) { return engine::script::FindNamed(name); }

bool GameRun::Active(const std::string& name) {
  engine::GameObject* o = Named(name);
  return o && o->activeInHierarchy();
}

bool GameRun::Click(const std::string& name) {
  engine::GameObject* o = Named(name);
  auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
  if (!button) {
    ADD_FAILURE() << "no button " << name;
    return false;
  }
  if (!o->activeInHierarchy()) {
    ADD_FAILURE() << name << " is not shown";
    return false;
  }
  if (!button->Click()) {
    ADD_FAILURE() << name << " refused the click";
    return false;
  }
  return true;
}

// Compares whole lines, so a fragment of a logged line is not counted.
int GameRun::LogCount(const std::string& line) {
  const auto& lines = engine::Debug::Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace testing_support
