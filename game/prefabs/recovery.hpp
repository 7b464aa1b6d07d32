#pragma once
// Back on the road in a level scene: the notice on the driving HUD and the object that carries
// the level's RoadRecovery.
#include <vector>

#include "engine/core/math.hpp"
#include "game/level/road_path.hpp"
#include "game/prefabs/level_ui.hpp"

namespace engine {
class GameObject;
}

namespace game {
class RoadRecovery;
}

namespace game::prefabs {

// The "BACK ON THE ROAD" notice (named RoadRecovery::kNoticeName), on the driving HUD above the
// screen's middle; inactive until a vehicle is put back (or set on its wheels: then it says so).
engine::GameObject* BackOnRoadNotice(const LevelUi& ui);

// An object "RoadRecovery" watching the level's vehicles: `roads`, the playable area from
// `areaMin` to `areaMax` (x, z) and the floor height, with the notice above. Other settings
// (grace time, ground height, ...) may be changed on the returned component.
RoadRecovery* RoadRecoveryObject(const LevelUi& ui, std::vector<RoadPath> roads, engine::Vector2 areaMin,
                                 engine::Vector2 areaMax, float floorHeight);

}  // namespace game::prefabs
