#pragma once
// What every level scene holds: sun, ground, environment, the manager with its animator, the
// interface, the clock sound and time-out explosion, the garage's vehicles and the cameras. A
// level opens with its start panel over a level at time scale 0; the scene adds its course.
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/prefabs/level_ui.hpp"
#include "game/scenes/time_of_day.hpp"

namespace game {

struct LevelSetup {
  float clockTime = 90;
  bool allowTimer = true;
  bool explode = false;
  bool clockWaitsForControl = true;
  int totalEnemies = 0;
  LevelType type = LevelType::Transport;
  bool driftPoints = true;  // drifting earns points (and coins)
  // A flat square of ground; a level with hills builds its own terrain instead.
  bool flatGround = true;
  float groundSize = 420;
  engine::Color groundColor{0.36f, 0.58f, 0.3f, 1};
  TimeOfDay timeOfDay = TimeOfDay::Noon;
  prefabs::LevelUiOptions ui;
  bool garageVehicles = true;  // false: the level gives the manager a player vehicle of its own (a plane)
  engine::Vector3 start{0, 0, 0};
  float startYaw = 0;
  engine::Vector3 introPosition{0, 40, -60};
  engine::Vector3 introLookAt{0, 0, 0};
};

struct Level {
  GameManagerScript* gm = nullptr;
  prefabs::LevelUi ui;
};

Level BuildLevelCore(const LevelSetup& setup);

}  // namespace game
