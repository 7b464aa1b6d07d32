/*
 * Builds the shared test car from the header's constants, setting up the collider and body before
 * the controller joins them on the object.
 */
#include "tests/support/test_car.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace testing_support {

engine::VehicleController* TestCar(const std::string& name, const engine::Vector3& position, float yawDegrees) {
  engine::GameObject* o = engine::GameObject::Create(name);
  o->transform.SetPosition(position);
  o->transform.SetEulerAngles({0, yawDegrees, 0});
  auto* box = o->AddComponent<engine::BoxCollider>();
  // A height of 0.7 centred at 0.75 makes the box span 0.4 to 1.1 above the object's origin.
  box->center = kTestCarBoxCenter;
  box->size = kTestCarBoxSize;
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->mass = kTestCarMass;
  body->centerOfMass = kTestCarCenterOfMass;
  return o->AddComponent<engine::VehicleController>();
}

}  // namespace testing_support
