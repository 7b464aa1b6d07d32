/*
 * Builds the two numbered levels in code and registers them with the engine. Each builder fills a
 * LevelSetup, passes it to BuildLevelCore for the shared parts, then places its own scenery, zones
 * and vehicles and connects their events. Listeners hold engine handles rather than bare pointers
 * and test them before use, because an event may fire after its target is gone. Registration also
 * installs the hook through which scripts damage a vehicle.
 */
#include "game/scenes/level_scenes.hpp"

#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/script/script_hooks.hpp"
#include "engine/ui/button.hpp"
#include "game/level/give.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/health_script.hpp"
#include "game/level/ui_controller.hpp"
#include "game/scenes/level_core.hpp"
#include "game/scenes/prefabs_vehicles.hpp"
#include "game/scenes/prefabs_world.hpp"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;
using prefabs::Block;

namespace {

// Everything scales with `size`: at 4, the trunk is 4 high and 0.6 thick with its centre at 2, and
// the crown is 4 across with its centre at 4.8. Only the trunk passes true as the last argument to
// Block.
void Tree(const Vector3& at, float size) {
  auto* tree = GameObject::Create("Tree");
  tree->transform.SetPosition(at);
  Block("Trunk", tree, {0, size * 0.5f, 0}, {0.5f * size * 0.3f, size, 0.5f * size * 0.3f}, PrimitiveMesh::Cylinder,
        {0.45f, 0.3f, 0.15f, 1}, true);
  Block("Crown", tree, {0, size * 1.2f, 0}, {size, size, size}, PrimitiveMesh::Sphere, {0.15f, 0.45f, 0.15f, 1});
}

void House(const Vector3& at, const Vector3& size, const Color& walls) {
  auto* house = Block("House", nullptr, at + Vector3{0, size.y * 0.5f, 0}, size, PrimitiveMesh::Box, walls, true);
  // The roof is a child of the scaled house, so its numbers are fractions of the house. On a house
  // 10 wide and 8 high it is 10.5 wide and 1.6 thick, with its underside exactly on top of the
  // walls.
  Block("Roof", house, {0, 0.6f, 0}, {1.05f, 0.2f, 1.05f}, PrimitiveMesh::Box, {0.55f, 0.2f, 0.15f, 1});
}

// Trees and houses along both sides of a straight north-south road.
void Roadside(float fromZ, float toZ) {
  const Color walls[] = {{0.9f, 0.85f, 0.7f, 1}, {0.75f, 0.8f, 0.85f, 1}, {0.85f, 0.7f, 0.6f, 1}};
  int n = 0;
  for (float z = fromZ; z <= toZ; z += 24, ++n) {
    // The sides alternate at each step. At n = 0 a tree stands at x = 14 and, 12 m further on,
    // another at x = -18; at n = 1 they swap sides. Every third step adds a house 30 m out, beyond
    // the trees.
    const float side = n % 2 == 0 ? 1.0f : -1.0f;
    Tree({side * 14, 0, z}, 3 + static_cast<float>(n % 3));
    Tree({-side * 18, 0, z + 12}, 4);
    if (n % 3 == 0) House({side * 30, 0, z + 6}, {10, 6 + static_cast<float>(n % 4), 8}, walls[n % 3]);
  }
}

// A beacon that lights up when one of an enemy's kill lists fires.
GameObject* Beacon(const std::string& name, const Vector3& at, const Color& color) {
  // The block is placed by its centre, so half of its height of 12 is added to make it stand on
  // `at`.
  auto* beacon = Block(name, nullptr, at + Vector3{0, 6, 0}, {1.2f, 12, 1.2f}, PrimitiveMesh::Cylinder, color);
  beacon->SetActive(false);
  return beacon;
}

// The line is logged even if the beacon no longer exists, so a script can still see that the event
// fired.
std::function<void()> LightUp(GameObject* beacon, const std::string& line) {
  engine::Handle<GameObject> handle(beacon);
  return [handle, line] {
    engine::Debug::Log(line);
    if (handle) handle->SetActive(true);
  };
}

}  // namespace

void BuildLevel1(engine::Scene&) {
  LevelSetup setup;
  setup.clockTime = 90;
  setup.explode = true;
  setup.ui = {"LEVEL 1: THE DELIVERY",
             "Drive the load to the blue zone before the clock runs out.",
             "Pass the green checkpoints: if the level fails you may revive at the last one.\n"
             "Yellow zones pay coins, red crosses repair, red barrels explode.",
             true};
  setup.start = {0, 0, -150};
  setup.introPosition = {30, 45, -170};
  setup.introLookAt = {0, 0, -40};
  Level level = BuildLevelCore(setup);

  prefabs::Road("Road", {0, 0, -170}, {0, 0, 170});
  Roadside(-160, 160);
  prefabs::Checkpoint("Checkpoint1", {0, 0, -100});
  // The listener copies the handle, so it stays valid after this function returns and does nothing
  // once the controller is destroyed.
  engine::Handle<UIController> ui(level.ui.ui);
  prefabs::GiveZone("GiveZone", {0, 0, -75})->OnTrg.AddListener([ui] {
    if (ui) ui->GiveCoins(50);
  });
  prefabs::HealthPickup("HealthPickup", {3, 0, -55});
  prefabs::ExplosiveBarrel("ExplosiveBarrel", {-5, 0, -35});
  prefabs::GateZone("GateZone", {0, 0, -5});
  prefabs::Checkpoint("Checkpoint2", {0, 0, 30});
  prefabs::TweenZone("TweenZone", {0, 0, 50}, {0, 0.75f, 66}, {11, 0.75f, 66});
  const Color crates[] = {{0.7f, 0.5f, 0.25f, 1}, {0.6f, 0.45f, 0.2f, 1}};
  // Two layers of three: i = 0 to 2 stand at x = -3, 0 and 3 at height 0, and i = 3 to 5 at the
  // same places at height 1. The crate colours alternate with i.
  for (int i = 0; i < 6; ++i)
    prefabs::Prop("Props" + std::to_string(i + 1), {-3.0f + static_cast<float>(i % 3) * 3, static_cast<float>(i / 3), 95},
                  crates[i % 2]);
  prefabs::CompleteZone("CompleteZone", {0, 0, 140});
}

void BuildLevel2(engine::Scene&) {
  LevelSetup setup;
  setup.clockTime = 120;
  setup.explode = false;
  setup.totalEnemies = 3;
  setup.ui = {"LEVEL 2: DEMOLITION", "Ram the three grey enemy vehicles until none is left.", std::nullopt, true};
  setup.start = {0, 0, -60};
  setup.introPosition = {0, 60, -110};
  setup.introLookAt = {0, 0, 10};
  Level level = BuildLevelCore(setup);

  // The arena: walls round a square, a ramp and a few blocks to drive round.
  const float half = 80;
  // Sides 0 to 3 are the walls at z = 80, x = 80, z = -80 and x = -80. Each is as long as the
  // whole square, so they meet at the corners.
  for (int side = 0; side < 4; ++side) {
    const bool alongX = side % 2 == 0;
    const float sign = side < 2 ? 1.0f : -1.0f;
    const Vector3 at = alongX ? Vector3{0, 1.5f, sign * half} : Vector3{sign * half, 1.5f, 0};
    Block("Wall", nullptr, at, alongX ? Vector3{half * 2, 3, 1.5f} : Vector3{1.5f, 3, half * 2}, PrimitiveMesh::Box,
          {0.6f, 0.6f, 0.62f, 1}, true);
  }
  prefabs::Ramp("Ramp", {-30, 0, -10}, {8, 2.5f, 14}, {0.8f, 0.75f, 0.6f, 1});
  // The parity of i picks the x side and its half picks the z side, which puts one pillar at each
  // combination of 35 and -35.
  for (int i = 0; i < 4; ++i)
    Block("Pillar", nullptr, {static_cast<float>(i % 2 == 0 ? 35 : -35), 2, static_cast<float>(i < 2 ? 35 : -35)},
          {4, 4, 4}, PrimitiveMesh::Box, {0.5f, 0.45f, 0.4f, 1}, true);
  prefabs::Checkpoint("Checkpoint1", {0, 0, -20});

  // The first two enemies have mirrored squares of 25 m, with the last point at the place where
  // the vehicle starts.
  prefabs::EnemyVehicle("Enemy1", {25, 0, 20}, 0, {{25, 0, 50}, {50, 0, 50}, {50, 0, 20}, {25, 0, 20}});
  prefabs::EnemyVehicle("Enemy2", {-25, 0, 20}, 0, {{-25, 0, 50}, {-50, 0, 50}, {-50, 0, 20}, {-25, 0, 20}});
  // This enemy starts on the edge between its last point and its first, midway along the near side
  // of a rectangle of 40 by 20 m.
  auto* marked = prefabs::EnemyVehicle("Enemy3", {0, 0, 45}, 90, {{20, 0, 45}, {20, 0, 65}, {-20, 0, 65}, {-20, 0, 45}});
  marked->NoKilled = 2;
  // Each of the three kill lists gets its own beacon and log line, so one can tell which of them
  // fired.
  marked->ThisKilled.AddListener(LightUp(Beacon("ThisKilledBeacon", {0, 0, 72}, {1, 0.3f, 0.2f, 1}), "Enemy3 ThisKilled"));
  marked->NoOfKilled.AddListener(LightUp(Beacon("NoOfKilledBeacon", {-6, 0, 72}, {1, 0.8f, 0.2f, 1}), "Enemy3 NoOfKilled"));
  marked->AllKilled.AddListener(LightUp(Beacon("AllKilledBeacon", {6, 0, 72}, {0.3f, 0.6f, 1, 1}), "Enemy3 AllKilled"));

  // The intro overview of the arena runs once play starts.
  engine::Handle<GameManagerScript> gm(level.gm);
  level.ui.startButton->onClick.AddListener([gm] {
    if (gm) gm->Active2ndcamera();
  });
}

void RegisterLevelScenes(engine::Engine& engine) {
  engine.RegisterScene("1", BuildLevel1, 1);
  engine.RegisterScene("2", BuildLevel2, 2);
  // `damage NAME N` reaches the health of the vehicle the named object belongs to.
  engine::ScriptHooks::damage = [](GameObject& target, float amount) {
    // The object named may be a part of the vehicle, so its parents are searched first; if it is a
    // holder above the vehicle, the search goes down instead. Without any health the hook returns
    // false and nothing is damaged.
    auto* health = target.GetComponentInParent<HealthScript>();
    if (!health) health = target.GetComponentInChildren<HealthScript>(true);
    if (!health) return false;
    health->Damage(amount);
    return true;
  };
}

}  // namespace game
