/*
 * Turns a checked LevelPlan into the objects of a live scene. One LevelContext, local to
 * BuildLevel, carries the ground height, the roads and the named objects from step to step, so the
 * order matters: ground, core, world, objects, their deferred wiring, then the route, the intro
 * and the hooks. Callbacks that outlive the build hold their own copies of what they need.
 */
#include "game/level_file/level_builder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/level/level_route.hpp"
#include "game/level/road_recovery.hpp"
#include "game/level/road_surface.hpp"
#include "game/level_file/kind_readers.hpp"
#include "game/level_file/level_context.hpp"
#include "game/level_file/level_hooks.hpp"
#include "game/level_file/level_world.hpp"
#include "game/prefabs/recovery.hpp"

namespace game::level_file {

namespace {

void AddRoute(const LevelPlan& plan, LevelContext& level) {
  auto* route = engine::GameObject::Create("LevelRoute")->AddComponent<LevelRoute>();
  for (const auto& point : plan.route.points) route->points.push_back(level.OnGround(point));
  for (const auto& name : plan.route.targets) route->targets.emplace_back(level.Named(name));
}

// Nobody is lost off a level: a vehicle that leaves the playable area or falls out of the world
// is put back on the nearest road (a level without roads: on the way from its start).
void AddRecovery(const LevelPlan& plan, const Ground& ground, const LevelSetup& setup, LevelContext& level) {
  std::vector<RoadPath> roads;
  for (const auto& [name, road] : level.roads()) roads.push_back(road.path);
  if (roads.empty()) {
    // Yaw 0 looks along +z and yaw 90 along +x, so a start at yaw 90 gets a 20-unit path from the
    // start towards +x.
    const float yaw = glm::radians(setup.startYaw);
    const engine::Vector3 ahead{std::sin(yaw), 0, std::cos(yaw)};
    roads.push_back(RoadPath::Smooth({setup.start, setup.start + ahead * 20.0f}, 0));
  }
  // Starting from 0 keeps hills from raising the limit: a lowest height of 7 still passes -10
  // below, while a lowest height of -6 passes -16.
  float floor = 0;
  if (ground.grid)
    for (float height : ground.grid->heights) floor = std::min(floor, height);
  const AreaPlan& area = plan.world.area;
  auto* recovery = prefabs::RoadRecoveryObject(level.level.ui, std::move(roads), {area.minX, area.minZ},
                                               {area.maxX, area.maxZ}, floor - 10);
  if (ground.grid) recovery->ground = [grid = ground.grid](float x, float z) { return grid->At(x, z); };
}

// Where the tarmac is, for the dust the wheels throw up beside it.
void AddRoadSurface(const LevelContext& level) {
  auto* surface = engine::GameObject::Create("RoadSurface")->AddComponent<RoadSurface>();
  for (const auto& [name, road] : level.roads()) surface->roads.push_back({road.path, road.width});
}

void IntroOnStart(LevelContext& level) {
  // The listener captures the handle, not `level`, which is gone by the time the button is
  // clicked.
  engine::Handle<GameManagerScript> gm(level.level.gm);
  level.level.ui.startButton->onClick.AddListener([gm] {
    if (gm) gm->Active2ndcamera();
  });
}

}  // namespace

void BuildLevel(const LevelPlan& plan) {
  LevelContext level;
  level.mission = plan.mission;
  const Ground ground = PrepareGround(plan.world, level);
  LevelSetup setup = plan.setup;
  // Must follow PrepareGround: OnGround takes the ground as 0 until a height function is set.
  setup.start = level.OnGround(plan.start);
  setup.flatGround = !plan.world.terrain;
  setup.groundSize = plan.world.groundSize;
  setup.groundColor = plan.world.groundColor;
  setup.timeOfDay = plan.world.timeOfDay;
  level.level = BuildLevelCore(setup);
  BuildWorld(plan.world, ground, level);
  // The roads must be in `level` by now, as an empty map means the fallback path from the start.
  AddRecovery(plan, ground, setup, level);
  AddRoadSurface(level);
  for (const auto& object : plan.objects) object.build(level);
  if (plan.plane) BuildPlane(*plan.plane, setup.start, setup.startYaw, level);
  level.RunLater();
  // Named returns null for a name not registered yet, so targets are looked up only after the
  // objects are built.
  AddRoute(plan, level);
  if (plan.introOnStart) IntroOnStart(level);
  for (const auto& hook : plan.hooks) RunLevelHook(hook, level);
}

}  // namespace game::level_file
