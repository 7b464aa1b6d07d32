#include "game/scenes/stunt_scene.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/animator.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/ui_controller.hpp"
#include "game/scenes/prefabs_level_ui.hpp"
#include "game/scenes/prefabs_vehicles.hpp"
#include "game/scenes/prefabs_world.hpp"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;

namespace {

constexpr Vector3 kStart{0, 0, -160};

// The level manager with its animator and the in-level interface, set up as in every level.
GameManagerScript* AddLevelManager() {
  auto* manager = GameObject::Create("GameManagerPrefab");
  auto* animator = manager->AddComponent<engine::Animator>();
  animator->AddState("Idle", 1, 0, true);
  animator->AddState("stop", 1);
  animator->AddState("Complete", 1.5f);
  auto* gm = manager->AddComponent<GameManagerScript>();
  gm->Level_clockTime = 120;
  gm->allowTimer = true;
  gm->Ltype = LevelType::Stunt;

  const prefabs::LevelUi ui = prefabs::BuildLevelUi(
      {"STUNT PARK", "Clear the ramps and reach the blue finish zone before the clock runs out.", std::nullopt, false},
      gm);
  gm->UIController = &ui.ui->gameObject();
  gm->Canvas = ui.canvas;
  gm->timerText = ui.timerText;
  gm->ResetB = ui.resetButton;
  GameObject* tick = prefabs::TimerTick();
  gm->timerTickSound = tick;
  ui.ui->TimerTick = tick;
  gm->explosion = prefabs::Explosion(kStart);

  for (int i = 0; i < prefabs::kGarageVehicles; ++i)
    gm->Vehicles.emplace_back(prefabs::GarageVehicle(i, kStart, 0, ui.healthBar));
  prefabs::LevelCameras(*gm, {40, 50, -180}, {0, 0, -20});
  return gm;
}

// A wedge rising towards +z that vehicles can drive up and jump off.
void Ramp(const std::string& name, const Vector3& groundPoint, const Vector3& size, const Color& color) {
  GameObject* ramp = prefabs::Block(name, nullptr, groundPoint + Vector3{0, size.y * 0.5f, 0}, size, PrimitiveMesh::Ramp,
                                    color);
  ramp->AddComponent<engine::MeshCollider>()->vertices = engine::MeshCollider::RampPoints({1, 1, 1});
}

void AddCourse() {
  prefabs::Road("StuntRoad", {0, 0, -175}, {0, 0, 175}, 16);
  const Color wood{0.85f, 0.6f, 0.3f, 1};
  const Color steel{0.55f, 0.6f, 0.7f, 1};
  Ramp("Ramp1", {0, 0, -110}, {10, 2, 14}, wood);
  Ramp("Ramp2", {0, 0, -40}, {10, 3.5f, 20}, steel);
  // A raised deck to land on and a kicker off its end.
  prefabs::Block("Deck", nullptr, {0, 1.5f, 20}, {12, 3, 30}, PrimitiveMesh::Box, steel, true);
  Ramp("DeckRamp", {0, 0, -4}, {12, 3, 10}, steel);
  Ramp("Kicker", {0, 3, 40}, {10, 1.5f, 8}, wood);
  Ramp("Ramp3", {0, 0, 90}, {10, 2.5f, 16}, wood);
  for (int i = 0; i < 8; ++i) {
    const float z = -140.0f + 40.0f * static_cast<float>(i);
    prefabs::Block("Cone", nullptr, {-9, 0.6f, z}, {0.8f, 1.2f, 0.8f}, PrimitiveMesh::Cylinder, {1, 0.45f, 0.1f, 1});
    prefabs::Block("Cone", nullptr, {9, 0.6f, z}, {0.8f, 1.2f, 0.8f}, PrimitiveMesh::Cylinder, {1, 0.45f, 0.1f, 1});
  }
  prefabs::Checkpoint("Checkpoint1", {0, 0, -70});
  prefabs::Checkpoint("Checkpoint2", {0, 0, 65});
  prefabs::CompleteZone("CompleteZone", {0, 0, 150});
}

}  // namespace

void BuildStuntScene(engine::Scene& /*scene*/) {
  engine::Time::timeScale = 0;  // the start panel holds the level until the player starts it
  prefabs::SetUpVehicleLayers();
  prefabs::Sun();
  prefabs::Ground(420);
  prefabs::EnvObject();
  AddLevelManager();
  AddCourse();
}

void RegisterStuntScene(engine::Engine& engine) { engine.RegisterScene(kStuntSceneName, BuildStuntScene); }

}  // namespace game
