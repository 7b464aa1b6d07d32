#pragma once
// The pieces of the flown and the helicopter levels: the player's plane, runways (the real one
// tagged "Runway", decoys "FalseRunway"), the briefing point, the helicopter that flies its
// waypoints, and the landing zone where it drops what it carries.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace game {
class PlaneCollisions;
class transmove;
}  // namespace game

namespace game::prefabs {

// The player's plane "Plane", on its wheels at `groundPoint` facing `yawDegrees`: one hull
// collider, ray-cast landing gear, flown by the player's flight controls.
PlaneCollisions* PlayerPlane(const engine::Vector3& groundPoint, float yawDegrees);

// A runway of `width` × `length` metres on the ground, its trigger `tag`ged ("Runway" or
// "FalseRunway") and a few metres high, so that a plane standing on it is inside.
engine::GameObject* Runway(const std::string& name, const std::string& tag, const engine::Vector3& groundPoint,
                           float yawDegrees, float width, float length);

// A translucent column tagged "briefpoint", `width` wide and `height` high, standing on the ground.
engine::GameObject* BriefPoint(const std::string& name, const engine::Vector3& groundPoint, float width, float height);

// A helicopter at `position` with a kinematic body and a trigger "HeliTrigger" (tag
// "helicopter"), flying toward its waypoints (objects NAME + "Waypoint" + i) with `transmove`.
transmove* Helicopter(const std::string& name, const engine::Vector3& position,
                      const std::vector<engine::Vector3>& waypoints, float speed);
// Where a carried vehicle hangs under its helicopter.
inline constexpr float kHookDrop = 4.5f;

// A landing zone (`helcopterlanding`): a trigger column `width` wide and `height` high with a
// pad drawn on the ground.
engine::GameObject* LandingZone(const std::string& name, const engine::Vector3& groundPoint, float width, float height);

}  // namespace game::prefabs
