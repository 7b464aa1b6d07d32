/*
 * Builds a seeded scene of falling and driven bodies, simulates it, and folds their final state
 * into one number, so that two runs can be compared bit for bit. RunHeap does the building,
 * stepping and hashing; it adds its objects to whatever run is current, so the test calls StartRun
 * before using it again. A last run under another seed shows that the hash reacts to a different
 * state.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "tests/physics/physics_fixture.hpp"
#include "tests/support/test_car.hpp"

using namespace engine;
using physics_testing::PhysicsRun;

namespace {

class Determinism : public PhysicsRun {
 protected:
  // A heap of crates and balls dropped from seeded random places, and AI cars, run for six seconds.
  std::uint64_t RunHeap() {
    Ground();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 24; ++i) {
      // Braces evaluate left to right, so x is drawn before z on any compiler; the order of
      // function arguments would not be fixed.
      const Vector3 at{Random::Range(-2.0f, 2.0f), 1.0f + static_cast<float>(i) * 0.7f, Random::Range(-2.0f, 2.0f)};
      // Multiples of 3 become balls: 8 balls and 16 crates, the highest starting at y = 17.1.
      GameObject* o = i % 3 ? Box("Crate" + std::to_string(i), at) : Ball("Ball" + std::to_string(i), at, 0.4f);
      o->transform.SetEulerAngles({0, Random::Range(0.0f, 90.0f), 0});
      bodies.push_back(o->GetComponent<Rigidbody>());
    }
    // Cars driven by AI drivers across the heap's corner, meeting a trigger and each other.
    TriggerBox("Zone", {10, 1, 10}, {6, 2, 6});
    for (int i = 0; i < 3; ++i) {
      VehicleController* car =
          testing_support::TestCar("Car" + std::to_string(i), {12.0f + 4.0f * static_cast<float>(i), 0.2f, -10});
      auto* ai = car->gameObject().AddComponent<AiDriver>();
      ai->waypoints = {{10, 0, 10}, {Random::Range(-5.0f, 5.0f), 0, 25}, {-10, 0, -5}};
      bodies.push_back(car->rigidbody());
    }
    Simulate(6);
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the raw bits
    auto mix = [&](float f) {
      std::uint32_t bits;
      // Copying the bits tells apart values that == would call equal, such as 0.0 and -0.0.
      std::memcpy(&bits, &f, sizeof bits);
      for (int k = 0; k < 4; ++k) hash = (hash ^ ((bits >> (8 * k)) & 0xffu)) * 1099511628211ull;
    };
    for (Rigidbody* rb : bodies) {
      const Vector3 p = rb->transform().position(), v = rb->velocity(), w = rb->angularVelocity();
      const Quaternion q = rb->transform().rotation();
      for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z, v.x, v.y, v.z, w.x, w.y, w.z}) mix(f);
    }
    return hash;
  }
};

TEST_F(Determinism, SameSeedSameSceneEndsInTheSameState) {
  const std::uint64_t first = RunHeap();
  StartRun();
  const std::uint64_t second = RunHeap();
  EXPECT_EQ(first, second);
  StartRun();
  // Seeded after StartRun so that the new seed is the one RunHeap draws from.
  Random::Seed(99);
  EXPECT_NE(RunHeap(), first) << "the hash does see the state";
}

}  // namespace
