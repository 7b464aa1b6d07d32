// The game objects a level file can hold, built with the level prefabs.
#include "engine/core/game_object.hpp"
#include "game/level/give.hpp"
#include "game/level/health_script.hpp"
#include "game/level_file/kind_readers.hpp"
#include "game/level_file/level_actions.hpp"
#include "game/level_file/level_context.hpp"
#include "game/prefabs/vehicles.hpp"
#include "game/prefabs/world.hpp"

namespace game::level_file {

using engine::GameObject;

namespace {

// The zones that need nothing but a place.
template <GameObject* (*Prefab)(const std::string&, const engine::Vector3&)>
Builder PlacedZone(CheckedObject& entry, const std::string& name) {
  // The prefab is a template argument, so one body serves several kinds, provided that the prefab
  // takes just a name and a position and returns the object.
  const auto at = entry.RequiredGroundPoint("at");
  // The ground height is asked for when the builder runs, since the level is not available while
  // the file is read.
  return [=](LevelContext& level) { level.Name(name, Prefab(name, level.OnGround(at))); };
}

}  // namespace

Builder ReadCheckpoint(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const float yaw = entry.Number("yaw", 0, -360, 360);
  return [=](LevelContext& level) { level.Name(name, prefabs::Checkpoint(name, level.OnGround(at), yaw)); };
}

Builder ReadCompleteZone(CheckedObject& entry, const std::string& name, ReadContext&) {
  return PlacedZone<prefabs::CompleteZone>(entry, name);
}

Builder ReadHealthPickup(CheckedObject& entry, const std::string& name, ReadContext&) {
  return PlacedZone<prefabs::HealthPickup>(entry, name);
}

Builder ReadExplosiveBarrel(CheckedObject& entry, const std::string& name, ReadContext&) {
  return PlacedZone<prefabs::ExplosiveBarrel>(entry, name);
}

Builder ReadGateZone(CheckedObject& entry, const std::string& name, ReadContext&) {
  return PlacedZone<prefabs::GateZone>(entry, name);
}

// The zone is built in two stages: the builder makes and names it, and a deferred step connects
// its actions once the other objects exist.
Builder ReadGiveZone(CheckedObject& entry, const std::string& name, ReadContext& names) {
  const auto at = entry.RequiredGroundPoint("at");
  const int coins = entry.Integer("coins", 50, 0, 100000);
  // A malformed action is refused during reading, before anything is built.
  auto actions = ReadActions(entry, "OnTrg", names);
  // The zone's own payment goes ahead of the listed actions, so the default runs as 50 coins
  // first, then "OnTrg" in file order. With "coins" at 0 nothing is inserted and only the listed
  // actions remain.
  if (coins > 0) actions.insert(actions.begin(), Action{Action::Kind::GiveCoins, "", coins});
  return [=](LevelContext& level) {
    Give* zone = prefabs::GiveZone(name, level.OnGround(at));
    level.Name(name, &zone->gameObject());
    // The deferred step holds a handle and not the raw pointer, so it can tell when the zone has
    // gone in the meantime.
    engine::Handle<Give> handle(zone);
    // The action list is copied into the step, but the level is held by reference and must still
    // exist when the step runs.
    level.Later([handle, actions, &level] {
      if (handle) handle->OnTrg.AddListener(BindActions(actions, level));
    });
  };
}

// The zone is set on the ground, while the two platform ends are passed on exactly as written, so
// their heights come from the file alone.
Builder ReadTweenZone(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const auto from = entry.RequiredPoint("platformFrom");
  const auto to = entry.RequiredPoint("platformTo");
  return [=](LevelContext& level) { level.Name(name, prefabs::TweenZone(name, level.OnGround(at), from, to)); };
}

Builder ReadProp(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const auto color = entry.ColorOf("color", {0.7f, 0.5f, 0.25f, 1});
  return [=](LevelContext& level) { level.Name(name, prefabs::Prop(name, level.OnGround(at), color)); };
}

// Builds the vehicle first and connects its three event lists afterwards, in the same two stages
// as a give zone. The lists are independent, and each may be empty.
Builder ReadEnemy(CheckedObject& entry, const std::string& name, ReadContext& names) {
  const auto at = entry.RequiredGroundPoint("at");
  const float yaw = entry.Number("yaw", 0, -360, 360);
  const auto route = entry.GroundPoints("route", 1, 100);
  const int noKilled = entry.Integer("NoKilled", 0, 0, 100);
  const float health = entry.Number("health", 100, 1, 10000);
  const auto thisKilled = ReadActions(entry, "ThisKilled", names);
  const auto noOfKilled = ReadActions(entry, "NoOfKilled", names);
  const auto allKilled = ReadActions(entry, "AllKilled", names);
  return [=](LevelContext& level) {
    std::vector<engine::Vector3> waypoints;
    // Each waypoint gets its own ground height, and the order of the route is kept.
    for (const auto& point : route) waypoints.push_back(level.OnGround(point));
    HealthScript* enemy = prefabs::EnemyVehicle(name, level.OnGround(at), yaw, waypoints);
    // These two values are written after the prefab returns, so they replace whatever it had put
    // there.
    enemy->NoKilled = noKilled;
    enemy->startingHealth = health;
    level.Name(name, &enemy->gameObject());
    engine::Handle<HealthScript> handle(enemy);
    // The name lookups inside BindActions need every object to exist, including those that come
    // after this enemy in the file.
    level.Later([=, &level] {
      if (!handle) return;
      // An empty list adds no listener at all, so an enemy without actions leaves its events as
      // the prefab made them.
      if (!thisKilled.empty()) handle->ThisKilled.AddListener(BindActions(thisKilled, level));
      if (!noOfKilled.empty()) handle->NoOfKilled.AddListener(BindActions(noOfKilled, level));
      if (!allKilled.empty()) handle->AllKilled.AddListener(BindActions(allKilled, level));
    });
  };
}

Builder ReadBeacon(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const auto color = entry.ColorOf("color", {1, 0.3f, 0.2f, 1});
  const bool active = entry.Bool("active", false);
  return [=](LevelContext& level) {
    // The column is 12 high and placed by its centre, so the lift of 6 stands it on the ground.
    auto* beacon = prefabs::Block(name, nullptr, level.OnGround(at) + engine::Vector3{0, 6, 0}, {1.2f, 12, 1.2f},
                                  engine::PrimitiveMesh::Cylinder, color);
    // A beacon starts switched off unless "active" is true. An "activate" action that names it can
    // switch it on during play.
    beacon->SetActive(active);
    // Naming happens whether or not the beacon is on, because an action needs the name to find it.
    level.Name(name, beacon);
  };
}

}  // namespace game::level_file
