#pragma once
// The hazards of a level and the radar: attack trucks with their fires, timed bombs, proximity
// spawners with what they release (crates, barrels, bullets), and the radar with its camera.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {
class GameObject;
}

namespace game {
class RadarBlips;
class attackontruck;
class bombexplosionscript;
class flash;
}  // namespace game

namespace game::prefabs {

// A fire on the ground (tag "Explosive": a vehicle driving into it takes the explosive's damage),
// as a template for the trucks.
engine::GameObject* BonFireTemplate();
// A truck facing `yaw` whose launcher, `aimDown` degrees below level, sets fires.
attackontruck* AttackTruck(const std::string& name, const engine::Vector3& groundPoint, float yawDegrees,
                           float aimDownDegrees);
// A bomb on the ground that goes off `delay` seconds of play after the level starts: the bomb
// goes, an explosion (tag "Explosive", with its sound) shows for 3 s.
bombexplosionscript* TimedBomb(const std::string& name, const engine::Vector3& groundPoint, float delay);

enum class SpawnKind { Crate, Barrel, Bullet };
// A spawner at `position` (a post standing below it) releasing copies of `kind`.
flash* Spawner(const std::string& name, const engine::Vector3& position, SpawnKind kind);

// A radar (an EnemyRadar when `enemyRadar`) that rides with the player vehicle, reaching `reach`,
// with blips of `blipColor`; its tracked objects are set by the caller. The first radar of a level
// also makes the radar camera ("RadarCamera": top-down and north up, seeing only the "Radar"
// layer, the round picture in a corner of the HUD, with a disc behind the blips and a mark for
// the player); a later one with a longer reach widens its view.
RadarBlips* RadarOnPlayer(const std::string& name, bool enemyRadar, float reach, const engine::Color& blipColor);

}  // namespace game::prefabs
