/*
 * Turns live engine objects into the plain views and answers that the bot's drivers steer by. The
 * functions are free and keep no state, so each call reads the scene as it stands at that moment.
 * Searches over targets and repairs pass over inactive objects, and report finding nothing with a
 * null pointer or an empty list. The pointers returned are borrowed from the scene, not owned by
 * the caller.
 */
#include "game/autoplay/exact_sight.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/aeroplane_controller.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/health_script.hpp"
#include "game/level/level_route.hpp"

namespace game::autoplay::exact {

using engine::GameObject;

// CarView holds km/h, so the speed along the nose is scaled from m/s: 10 becomes 36, and reversing
// stays negative.
CarView Car(const engine::VehicleController& car) {
  return {car.transform().position(), car.transform().forward(), car.speed(), car.forwardSpeed() * 3.6f};
}

GameObject* Goal(const LevelRoute& route, const engine::Vector3& from) {
  GameObject* goal = nullptr;
  // Distances are never negative, so -1 marks that nothing has been found yet; on a tie the
  // earlier target stays.
  float best = -1;
  for (const auto& target : route.targets) {
    if (!target || !target->activeInHierarchy()) continue;
    // A target without a HealthScript counts as standing for as long as it is active.
    if (auto* health = target->GetComponent<HealthScript>(); health && health->currentHealth <= 0) continue;
    const float distance = glm::length(target->transform.position() - from);
    if (best < 0 || distance < best) {
      best = distance;
      goal = target.get();
    }
  }
  return goal;
}

std::vector<EnemyView> Enemies(const LevelRoute& route) {
  std::vector<EnemyView> enemies;
  int id = 0;
  for (const auto& target : route.targets) {
    // Counted before any skip, so an enemy keeps its id when others fall: the third target is 3
    // even after the first is gone.
    ++id;
    if (!target || !target->activeInHierarchy() || !target->CompareTag("Enemy")) continue;
    auto* health = target->GetComponent<HealthScript>();
    if (health && health->currentHealth <= 0) continue;
    EnemyView enemy;
    enemy.id = id;
    enemy.position = target->transform.position();
    enemy.forward = target->transform.forward();
    if (auto* body = target->GetComponent<engine::Rigidbody>()) enemy.velocity = body->velocity();
    if (health) enemy.health = health->currentHealth;
    enemies.push_back(enemy);
  }
  return enemies;
}

GameObject* Repair(const engine::VehicleController& car, float below) {
  auto* health = car.GetComponent<HealthScript>();
  // Exactly at the threshold still counts as hurt: with `below` 0.5 and full health 100, 50 looks
  // for a repair and 51 does not.
  if (!health || health->currentHealth > below * health->startingHealth) return nullptr;
  const engine::Vector3 from = car.transform().position();
  GameObject* nearest = nullptr;
  float best = -1;
  for (auto* object : GameObject::FindGameObjectsWithTag("Health")) {
    if (!object->activeInHierarchy()) continue;
    const float distance = glm::length(object->transform.position() - from);
    if (best < 0 || distance < best) {
      best = distance;
      nearest = object;
    }
  }
  return nearest;
}

float WallClearance(const engine::Vector3& from, const engine::Vector3& direction, float range) {
  // Moving things (cars, crates) and the ground do not count; a ramp does, from its foot: the low
  // look meets it there, the high one a wall.
  float clear = range;
  for (const float height : {0.3f, 0.8f}) {
    const engine::Vector3 eye = from + engine::Vector3{0, height, 0};
    // The second look reaches only as far as the first found clear: if the low one stops at 20 m
    // of 50, the high one searches just 20.
    for (const auto& hit : engine::Physics::RaycastAll(eye, direction, clear, engine::Physics::DefaultRaycastLayers,
                                                       engine::QueryTriggerInteraction::Ignore)) {
      // Kinematic bodies are not moved by forces, so they block the way like fixed scenery.
      if (hit.rigidbody && !hit.rigidbody->isKinematic) continue;
      if (hit.gameObject().CompareTag("Terrain")) continue;
      clear = std::min(clear, hit.distance);
      break;
    }
  }
  return clear;
}

bool FlightPlan(const LevelRoute& route, std::vector<engine::Vector3>& waypoints, RunwayView& runway) {
  // Through the way points and every target but the runway, in the route's order; then land.
  waypoints = route.points;
  GameObject* strip = nullptr;
  for (const auto& target : route.targets) {
    if (!target) continue;
    if (target->CompareTag("Runway")) {
      // The first runway is the one landed on; further ones are neither used nor made way points.
      if (!strip) strip = target.get();
    } else {
      waypoints.push_back(target->transform.position());
    }
  }
  // By now `waypoints` has been overwritten, while `runway` is still as the caller passed it.
  if (!strip) return false;
  runway.centre = strip->transform.position();
  runway.along = strip->transform.forward();
  // Without a box the caller's length stands, 220 by default.
  if (auto* box = strip->GetComponent<engine::BoxCollider>()) runway.length = box->size.z;
  return true;
}

PlaneView Plane(const engine::AeroplaneController& plane) {
  const auto& t = plane.transform();
  PlaneView view;
  view.position = t.position();
  view.forward = t.forward();
  view.up = t.up();
  view.right = t.right();
  if (auto* body = plane.rigidbody()) view.velocity = body->velocity();
  // FlightDriver::Press compares this with the lever it wants, to choose between throttle up, down
  // or neither.
  view.lever = plane.throttleInput;
  view.grounded = plane.isGrounded();
  return view;
}

}  // namespace game::autoplay::exact
