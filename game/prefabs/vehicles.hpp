#pragma once
// The level's vehicles: the four garage vehicles (inactive until the level manager picks the
// player's), enemy vehicles with their hit box "Collider" and health bar, and the cameras that
// follow the player.
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {
class GameManagerScript;
class HealthScript;
}  // namespace game

namespace game::prefabs {

inline constexpr int kGarageVehicles = 4;
inline constexpr int kVehicleLayer = 8;  // live vehicles; destroyed enemies (19) pass through them

// How a garage vehicle looks, in the levels and on the garage's turntables alike.
struct VehicleLook {
  engine::Color paint, cabin;
  engine::Vector3 body;  // chassis size, length along z
};
// The look of garage vehicle `index` (0..3).
const VehicleLook& GarageLook(int index);
// Its kind, as a word: "Rover", "Hauler", ...
const char* GarageKind(int index);

// Garage vehicle `index`'s body and wheels as a still model standing on `parent`'s origin.
void GarageVehicleModel(int index, engine::GameObject* parent);

// Names the vehicle layers and keeps destroyed enemies out of live vehicles' way.
void SetUpVehicleLayers();

// Garage vehicle `index` (0..3), named "Vehicles<index>", standing at `groundPoint` facing `yaw`.
engine::GameObject* GarageVehicle(int index, const engine::Vector3& groundPoint, float yawDegrees,
                                  engine::Image* healthBar);
// An enemy vehicle (tag "Enemy") that drives round `route`, chases the player vehicle when it
// comes near, attacks on contact and backs off after a ram.
HealthScript* EnemyVehicle(const std::string& name, const engine::Vector3& groundPoint, float yawDegrees,
                           const std::vector<engine::Vector3>& route);

// The main camera (chase rig, virtual-camera brain, listener), the driving and completion
// virtual cameras and the intro camera, wired into the manager; the manager's "Complete" state
// brings the completion camera in.
void LevelCameras(GameManagerScript& gm, const engine::Vector3& introPosition, const engine::Vector3& introLookAt);

}  // namespace game::prefabs
