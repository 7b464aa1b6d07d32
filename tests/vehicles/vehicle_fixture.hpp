#pragma once
// A fresh run with flat ground and a car builder.
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "tests/support/fresh_run.hpp"
#include "tests/support/test_car.hpp"

namespace vehicle_testing {

using namespace engine;

class VehicleRun : public testing_support::FreshRun {
 public:
  static float Yaw(const GameObject& o) {
    const Vector3 f = o.transform.forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }

 protected:
  GameObject* Ground(const std::string& name = "Ground") {
    GameObject* g = GameObject::Create(name);
    g->transform.SetPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {1000, 1, 1000};
    return g;
  }
  // The shared test car: 1400 kg, its origin at the bottom of its body, facing +z.
  VehicleController* Car(const std::string& name, const Vector3& position, float yawDegrees = 0) {
    return testing_support::TestCar(name, position, yawDegrees);
  }
  // Game time in frames of 1/50 s: one physics step per frame.
  void Simulate(double seconds) { Frames(static_cast<int>(seconds * 50.0 + 0.5), 0.02); }
};

}  // namespace vehicle_testing
