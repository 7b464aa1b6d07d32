#pragma once
// Air control of the player vehicle. While neither the rear-left nor the front-right wheel
// touches the ground, the tilt input turns the vehicle about its right axis, and a vehicle that
// is still rising is pulled down hard, so jumps stay short whatever the input.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Rigidbody;
class VehicleController;
}  // namespace engine

namespace game {

class CarRotate : public engine::Component {
 public:
  float speed = 0.1f;
  float rotateangle = 0;  // the current tilt input

  void Rotate(float f) { rotateangle = f; }

  void Start() override;
  void Update() override;

  bool Airborne() const;

 private:
  engine::Handle<engine::VehicleController> carController;
  engine::Handle<engine::Rigidbody> rb;
};

}  // namespace game
