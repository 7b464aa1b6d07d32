/*
 * Turns a hard contact of the player vehicle into a camera shake proportional to the relative
 * speed.
 */
#include "game/level/crash_feel.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/vehicles/camera_rig.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace game {

void CrashFeel::OnCollisionEnter(const engine::Collision& collision) {
  if (!CompareTag("Player") || collision.contactCount() < 1) return;
  const auto* car = GetComponent<engine::VehicleController>();
  const float speed = glm::length(collision.relativeVelocity);
  if (!car || speed < car->minimumCollisionForce) return;
  // With the default 25, a hit at 12.5 m/s shakes at 0.5; the floor of 1 keeps a zero setting from
  // dividing by zero.
  if (auto* rig = engine::FindObjectOfType<engine::CameraRig>()) rig->Shake(speed / std::max(1.0f, fullShakeSpeed));
}

}  // namespace game
