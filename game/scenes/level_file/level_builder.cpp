/*
 * Turns a level plan into a live level. The order matters: the ground is prepared before the start
 * is placed on it, the core supplies the manager and interface, then world and objects are built,
 * and only afterwards come the deferred steps, the route and the hooks.
 */
#include "game/scenes/level_file/level_builder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/level/level_route.hpp"
#include "game/scenes/level_file/kind_readers.hpp"
#include "game/scenes/level_file/level_context.hpp"
#include "game/scenes/level_file/level_hooks.hpp"
#include "game/scenes/level_file/level_world.hpp"

namespace game::level_file {

namespace {

void AddRoute(const LevelPlan& plan, LevelContext& level) {
  auto* route = engine::GameObject::Create("LevelRoute")->AddComponent<LevelRoute>();
  for (const auto& point : plan.route.points) route->points.push_back(level.OnGround(point));
  // Targets are looked up by name, hence the call after the objects are built.
  for (const auto& name : plan.route.targets) route->targets.emplace_back(level.Named(name));
}

void IntroOnStart(LevelContext& level) {
  // The listener outlives `level`, a local of BuildLevel, so it captures its own handle and tests
  // it on the click.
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
  setup.start = level.OnGround(plan.start);
  setup.flatGround = !plan.world.terrain;
  setup.groundSize = plan.world.groundSize;
  setup.groundColor = plan.world.groundColor;
  level.level = BuildLevelCore(setup);
  BuildWorld(plan.world, ground, level);
  for (const auto& object : plan.objects) object.build(level);
  if (plan.plane) BuildPlane(*plan.plane, setup.start, setup.startYaw, level);
  level.RunLater();
  AddRoute(plan, level);
  if (plan.introOnStart) IntroOnStart(level);
  for (const auto& hook : plan.hooks) RunLevelHook(hook, level);
}

}  // namespace game::level_file
