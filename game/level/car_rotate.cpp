/*
 * Steers a vehicle in the air: each frame it applies the held tilt as torque and pushes a rising
 * body down, but only while Airborne holds and a body was found in Start.
 */
#include "game/level/car_rotate.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace game {
namespace {

constexpr float kDownPull = 900000.0f;  // pulls a rising airborne vehicle back down

}  // namespace

void CarRotate::Start() {
  carController = GetComponent<engine::VehicleController>();
  rb = GetComponent<engine::Rigidbody>();
}

bool CarRotate::Airborne() const {
  using Wheel = engine::VehicleController::Wheel;
  // Without a controller the vehicle counts as grounded, so Update leaves it alone.
  return carController && !carController->isGrounded(Wheel::RearLeft) && !carController->isGrounded(Wheel::FrontRight);
}

void CarRotate::Update() {
  if (!rb || !Airborne()) return;
  const float dt = engine::Time::deltaTime;
  if (rotateangle != 0) rb->AddTorque(transform().right() * rotateangle * speed * dt, engine::ForceMode::Force);
  // The frame time scales the pull: at 60 frames a second, 900000 / 60 gives a force of 15000.
  if (rb->velocity().y > 0) rb->AddForce(-engine::vec3::up * kDownPull * dt, engine::ForceMode::Force);
}

}  // namespace game
