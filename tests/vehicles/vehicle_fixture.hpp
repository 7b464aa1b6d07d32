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
  // A 1400 kg car with its origin at the bottom of its body, facing +z.
  VehicleController* Car(const std::string& name, const Vector3& position, float yawDegrees = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform.SetPosition(position);
    o->transform.SetEulerAngles({0, yawDegrees, 0});
    auto* box = o->AddComponent<BoxCollider>();
    box->center = {0, 0.75f, 0};
    box->size = {1.8f, 0.7f, 4.2f};
    auto* body = o->AddComponent<Rigidbody>();
    body->mass = 1400;
    body->centerOfMass = {0, 0.45f, 0};
    return o->AddComponent<VehicleController>();
  }
  // Game time in frames of 1/50 s: one physics step per frame.
  void Simulate(double seconds) { Frames(static_cast<int>(seconds * 50.0 + 0.5), 0.02); }
};

}  // namespace vehicle_testing
