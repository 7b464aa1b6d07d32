/*
 * Scales the car's ground speed and yaw spin by one shared factor, keep, on each physics step with
 * a wheel down, and destroys the component when that factor reaches 0.
 */
#include "game/level/time_out_brake.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace game {

void TimeOutBrake::FixedUpdate() {
  auto* body = GetComponent<engine::Rigidbody>();
  const auto* car = GetComponent<engine::VehicleController>();
  if (!body || !car) return engine::Destroy(this);  // a plane flies on to the panel
  if (!car->anyWheelGrounded()) return;
  const engine::Vector3 v = body->velocity();
  const engine::Vector3 ground{v.x, 0, v.z};
  const float speed = glm::length(ground);
  const float step = deceleration * engine::Time::fixedDeltaTime;
  // At 50 m/s and a 0.02 s step, 0.8 m/s comes off and keep is 0.984. A speed of one step or less
  // gives 0, which also avoids dividing by zero.
  const float keep = speed > step ? (speed - step) / speed : 0.0f;
  body->SetVelocity({v.x * keep, v.y, v.z * keep});
  const engine::Vector3 spin = body->angularVelocity();
  body->SetAngularVelocity({spin.x, spin.y * keep, spin.z});
  if (keep == 0.0f) engine::Destroy(this);
}

}  // namespace game
