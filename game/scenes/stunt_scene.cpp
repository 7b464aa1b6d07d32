/*
 * Describes a stunt level in code: the setup goes to BuildLevelCore, then AddCourse lays ramps, a
 * deck, cones and zones along a straight road. Everything runs towards +z, from the start at z =
 * -160 to the finish at z = 150, which is also the way the ramps rise.
 */
#include "game/scenes/stunt_scene.hpp"

#include "engine/core/engine.hpp"
#include "engine/media/primitive_mesh.hpp"
#include "game/scenes/level_core.hpp"
#include "game/scenes/prefabs_world.hpp"

namespace game {

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vector3;

namespace {

void AddCourse() {
  prefabs::Road("StuntRoad", {0, 0, -175}, {0, 0, 175}, 16);
  const Color wood{0.85f, 0.6f, 0.3f, 1};
  const Color steel{0.55f, 0.6f, 0.7f, 1};
  prefabs::Ramp("Ramp1", {0, 0, -110}, {10, 2, 14}, wood);
  prefabs::Ramp("Ramp2", {0, 0, -40}, {10, 3.5f, 20}, steel);
  // A raised deck to land on and a kicker off its end.
  prefabs::Block("Deck", nullptr, {0, 1.5f, 20}, {12, 3, 30}, PrimitiveMesh::Box, steel, true);
  prefabs::Ramp("DeckRamp", {0, 0, -4}, {12, 3, 10}, steel);
  // The deck is 3 high and centred at y = 1.5, so its top is at y = 3, where this ramp's base
  // stands.
  prefabs::Ramp("Kicker", {0, 3, 40}, {10, 1.5f, 8}, wood);
  prefabs::Ramp("Ramp3", {0, 0, 90}, {10, 2.5f, 16}, wood);
  for (int i = 0; i < 8; ++i) {
    // Eight pairs, 40 apart, from z = -140 to z = 140. They are not passed as solid, so they get
    // no collider and cannot stop a vehicle.
    const float z = -140.0f + 40.0f * static_cast<float>(i);
    prefabs::Block("Cone", nullptr, {-9, 0.6f, z}, {0.8f, 1.2f, 0.8f}, PrimitiveMesh::Cylinder, {1, 0.45f, 0.1f, 1});
    prefabs::Block("Cone", nullptr, {9, 0.6f, z}, {0.8f, 1.2f, 0.8f}, PrimitiveMesh::Cylinder, {1, 0.45f, 0.1f, 1});
  }
  // Each checkpoint lies between two obstacles: this one after Ramp1 and before Ramp2, the next
  // after the kicker and before Ramp3.
  prefabs::Checkpoint("Checkpoint1", {0, 0, -70});
  prefabs::Checkpoint("Checkpoint2", {0, 0, 65});
  prefabs::CompleteZone("CompleteZone", {0, 0, 150});
}

}  // namespace

void BuildStuntScene(engine::Scene& /*scene*/) {
  LevelSetup setup;
  setup.clockTime = 120;
  setup.type = LevelType::Stunt;
  setup.driftPoints = false;
  setup.ui = {"STUNT PARK", "Clear the ramps and reach the blue finish zone before the clock runs out.", std::nullopt,
             false};
  setup.start = {0, 0, -160};
  setup.introPosition = {40, 50, -180};
  setup.introLookAt = {0, 0, -20};
  BuildLevelCore(setup);
  AddCourse();
}

void RegisterStuntScene(engine::Engine& engine) { engine.RegisterScene(kStuntSceneName, BuildStuntScene); }

}  // namespace game
