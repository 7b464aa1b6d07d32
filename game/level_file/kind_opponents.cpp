// The hazards and radars a level file can hold: attack trucks, timed bombs, proximity spawners,
// and the radar and enemy radar that ride with the player.
#include "engine/core/game_object.hpp"
#include "game/level_file/kind_readers.hpp"
#include "game/level_file/level_context.hpp"
#include "game/opponents/attackontruck.hpp"
#include "game/opponents/bombexplosionscript.hpp"
#include "game/opponents/flash.hpp"
#include "game/opponents/radar_blips.hpp"
#include "game/prefabs/opponents.hpp"

namespace game::level_file {

namespace {

Builder ReadRadarKind(CheckedObject& entry, const std::string& name, ReadContext& names, bool enemyRadar,
                      const engine::Color& blips) {
  const float reach = entry.Number("switchDistance", 150, 10, 2000);
  const auto tracked = entry.Names("trackedObjects");
  if (tracked.empty()) throw LevelFileError(entry.PathOf("trackedObjects"), "must name at least one object");
  for (std::size_t i = 0; i < tracked.size(); ++i)
    names.Refer(entry.PathOf("trackedObjects") + "[" + std::to_string(i) + "]", tracked[i]);
  const auto color = entry.ColorOf("color", blips);
  return [=](LevelContext& level) {
    RadarBlips* radar = prefabs::RadarOnPlayer(name, enemyRadar, reach, color);
    level.Name(name, &radar->gameObject());
    engine::Handle<RadarBlips> handle(radar);
    level.Later([=, &level] {
      if (!handle) return;
      for (const auto& object : tracked) handle->trackedObjects.emplace_back(level.Named(object));
    });
  };
}

}  // namespace

Builder ReadAttackTruck(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const float yaw = entry.Number("yaw", 0, -360, 360);
  // 7 degrees is the steepest tilt whose aim clears the truck's own cab roof at every heading: a
  // steeper shot ends on the roof for headings near straight ahead and that swing sets no fire.
  const float aimDown = entry.Number("aimDown", 7, 1, 89);
  return [=](LevelContext& level) {
    level.Name(name, &prefabs::AttackTruck(name, level.OnGround(at), yaw, aimDown)->gameObject());
  };
}

Builder ReadTimedBomb(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const float delay = entry.RequiredNumber("TimeToInstantiateParticle", 0, 3600);
  return [=](LevelContext& level) {
    level.Name(name, &prefabs::TimedBomb(name, level.OnGround(at), delay)->gameObject());
  };
}

Builder ReadSpawner(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const std::string spawn = entry.Choice("spawn", "crate", {"crate", "barrel", "bullet"});
  const float interval = entry.Number("spawntime", 2, 0.1f, 600);
  const float reach = entry.Number("distancetospawn", 300, 0, 5000);
  const prefabs::SpawnKind kind = spawn == "crate"    ? prefabs::SpawnKind::Crate
                                  : spawn == "barrel" ? prefabs::SpawnKind::Barrel
                                                      : prefabs::SpawnKind::Bullet;
  return [=](LevelContext& level) {
    // Standing on the ground unless the file lifts it: copies are released where it is.
    flash* spawner = prefabs::Spawner(name, level.OnGround(at), kind);
    spawner->spawntime = interval;
    spawner->distancetospawn = reach;
    level.Name(name, &spawner->gameObject());
  };
}

Builder ReadRadar(CheckedObject& entry, const std::string& name, ReadContext& names) {
  return ReadRadarKind(entry, name, names, false, {0.25f, 0.6f, 1, 1});
}

Builder ReadEnemyRadar(CheckedObject& entry, const std::string& name, ReadContext& names) {
  return ReadRadarKind(entry, name, names, true, {1, 0.2f, 0.15f, 1});
}

}  // namespace game::level_file
