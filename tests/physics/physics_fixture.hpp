/*
 * Builds small physics scenes for tests and records the callbacks their objects receive. The scene
 * helpers create a named object, place it, add its components and return it, so a test can still
 * change it before stepping. Simulate then advances the run in fixed frames, and a CallbackLog
 * added beforehand collects events in the order they arrive.
 */
#pragma once
// A fresh run with helpers that build simple physical scenes.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "tests/support/fresh_run.hpp"

namespace physics_testing {

using namespace engine;

class PhysicsRun : public testing_support::FreshRun {
 protected:
  // A static slab whose top face is at y = top.
  GameObject* Ground(float top = 0, const std::string& name = "Ground") {
    GameObject* g = GameObject::Create(name);
    // The slab is 1 m thick and placed by its centre, so the centre lies half a metre below the
    // top face: top = 0 gives y = -0.5.
    g->transform.SetPosition({0, top - 0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {200, 1, 200};
    return g;
  }
  GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size = {1, 1, 1}, float mass = 1) {
    GameObject* o = GameObject::Create(name);
    o->transform.SetPosition(position);
    o->AddComponent<BoxCollider>()->size = size;
    o->AddComponent<Rigidbody>()->mass = mass;
    return o;
  }
  GameObject* Ball(const std::string& name, const Vector3& position, float radius = 0.5f) {
    GameObject* o = GameObject::Create(name);
    o->transform.SetPosition(position);
    o->AddComponent<SphereCollider>()->radius = radius;
    // The mass stays at the component's default, unlike in Box, which sets it.
    o->AddComponent<Rigidbody>();
    return o;
  }
  // No Rigidbody is added, so the trigger is static unless it is parented to a body.
  GameObject* TriggerBox(const std::string& name, const Vector3& position, const Vector3& size) {
    GameObject* o = GameObject::Create(name);
    o->transform.SetPosition(position);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return o;
  }
  // Runs `seconds` of game time in frames of 1/50 s: one physics step per frame.
  void Simulate(double seconds) { Frames(static_cast<int>(seconds * 50.0 + 0.5), 0.02); }
};

// Records every physics callback an object receives, as "Kind:other".
struct CallbackLog : Component {
  std::vector<std::string> events;
  // Filled by OnCollisionEnter alone, so its entries match the CollisionEnter events and not the
  // positions in events.
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider& c) override { events.push_back("TriggerEnter:" + c.name()); }
  void OnTriggerStay(Collider& c) override { events.push_back("TriggerStay:" + c.name()); }
  void OnTriggerExit(Collider& c) override { events.push_back("TriggerExit:" + c.name()); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("CollisionEnter:" + c.gameObject->name);
    collisions.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { events.push_back("CollisionStay:" + c.gameObject->name); }
  void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit:" + c.gameObject->name); }

  // Compares whole strings, so "TriggerEnter:Ball" does not count "TriggerEnter:Ball2"; an event
  // that never came gives 0.
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }
};

}  // namespace physics_testing
