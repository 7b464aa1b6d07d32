#pragma once
// A fresh program run of the whole game, started as the executable starts one (StartRun): the
// services, the game and its scenes, on the fresh run's data directory. Settings files go into
// `config` before a start.
#include <string>

#include "app/run_setup.hpp"
#include "tests/support/fresh_run.hpp"

namespace engine {
class GameObject;
}

namespace testing_support {

class GameRun : public FreshRun {
 protected:
  void SetUp() override;

  // Starts the game again on the same data directory, as a player reopening it.
  void Restart();
  // A fresh installation: the data directory emptied, then a first start.
  void FreshInstall();
  // Runs after every start of the game: what a fixture adds to each run.
  virtual void GameStarted() {}

  // Objects as scripts find them by name (inactive ones included).
  static engine::GameObject* Named(const std::string& name);
  static bool Active(const std::string& name);
  // Clicks the control as the player would; false, with the reason as a test failure, when it
  // would not take the click.
  static bool Click(const std::string& name);
  static int LogCount(const std::string& line);
  static bool Logged(const std::string& line) { return LogCount(line) > 0; }

  app::RunConfig config;  // its dataDir is set at each start
};

}  // namespace testing_support
