/*
 * Assembles the common part of a level and returns its manager and interface, so that the caller
 * can add a course. The manager comes first because the interface is built around it; the
 * interface then supplies the health bar for the vehicles, and the cameras are wired in last.
 * Fields set on the manager tie the parts together.
 */
#include "game/scenes/level_core.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/animator.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/stick_to_player.hpp"
#include "game/effects/wheel_dust.hpp"
#include "game/level/drift_meter.hpp"
#include "game/level/ui_controller.hpp"
#include "game/menu/focus_keys.hpp"
#include "game/prefabs/vehicles.hpp"
#include "game/prefabs/world.hpp"

namespace game {

using engine::GameObject;

Level BuildLevelCore(const LevelSetup& setup) {
  // Stops game time before anything is built; nothing in this function starts it again.
  engine::Time::timeScale = 0;
  prefabs::SetUpVehicleLayers();
  prefabs::Sun(setup.timeOfDay);
  if (setup.flatGround) prefabs::Ground(setup.groundSize, setup.groundColor);
  prefabs::EnvObject();
  GameObject::Create("WheelDust")->AddComponent<WheelDust>();

  Level level;
  auto* manager = GameObject::Create("GameManagerPrefab");
  auto* animator = manager->AddComponent<engine::Animator>();
  animator->AddState("Idle", 1, 0, true);
  animator->AddState("stop", 1);
  animator->AddState("Complete", 1.5f);
  auto* gm = manager->AddComponent<GameManagerScript>();
  gm->Level_clockTime = setup.clockTime;
  gm->allowTimer = setup.allowTimer;
  gm->explode = setup.explode;
  gm->clockWaitsForControl = setup.clockWaitsForControl;
  gm->Total_Enemies = setup.totalEnemies;
  gm->Ltype = setup.type;
  level.gm = gm;

  level.ui = prefabs::BuildLevelUi(setup.ui, gm);
  prefabs::AddFocusNavigator();  // a level opened on its own, without the menu before it
  gm->UIController = &level.ui.ui->gameObject();
  gm->Canvas = level.ui.canvas;
  gm->timerText = level.ui.timerText;
  gm->ResetB = level.ui.resetButton;
  auto* tick = prefabs::TimerTick();
  gm->timerTickSound = tick;
  level.ui.ui->TimerTick = tick;
  auto* blast = prefabs::Explosion(setup.start);
  blast->AddComponent<StickToPlayer>();
  gm->explosion = blast;

  // The vehicles share one start pose and are appended in garage order, inactive until one is
  // picked. With `garageVehicles` false the condition fails at i = 0, so none is added.
  for (int i = 0; setup.garageVehicles && i < prefabs::kGarageVehicles; ++i)
    gm->Vehicles.emplace_back(prefabs::GarageVehicle(i, setup.start, setup.startYaw, level.ui.healthBar));
  prefabs::LevelCameras(*gm, setup.introPosition, setup.introLookAt);
  if (setup.driftPoints) {
    auto* drift = manager->AddComponent<DriftMeter>();
    drift->gm = gm;
    drift->ui = level.ui.ui;
  }
  return level;
}

}  // namespace game
