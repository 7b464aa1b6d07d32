/*
 * Flies an aeroplane through its controller's throttle, pitch and roll inputs on a simulated
 * runway. The fixture builds the plane and lets it settle; each test then acts as the pilot,
 * reading height and speed, setting inputs and stepping the physics in a loop. The inputs keep
 * their last value between steps, so a phase that needs neutral controls has to zero them itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/vehicles/aeroplane_controller.hpp"
#include "tests/vehicles/vehicle_fixture.hpp"

using namespace engine;
using vehicle_testing::VehicleRun;

namespace {

struct TouchLog : Component {
  int touches = 0;
  void OnCollisionEnter(const Collision&) override { ++touches; }
};

class Aeroplane : public VehicleRun {
 protected:
  void SetUp() override {
    VehicleRun::SetUp();
    GameObject* runway = GameObject::Create("Runway");
    runway->transform.SetPosition({0, -0.5f, 0});
    // The box is 1 thick and centred at -0.5, so the runway surface lies at y = 0 and Height()
    // reads as height above it.
    runway->AddComponent<BoxCollider>()->size = {4000, 1, 4000};
    plane = GameObject::Create("Plane");
    plane->transform.SetPosition({0, 0, -1500});
    auto* hull = plane->AddComponent<BoxCollider>();
    hull->center = {0, 1.6f, 0};
    // The hull's underside is at 1.6 - 0.6 = 1.0, clear of the runway. A collision therefore means
    // the plane sank or tipped past its wheels.
    hull->size = {1.4f, 1.2f, 8};
    GameObject* wing = GameObject::Create("Wing", plane);
    wing->transform.SetLocalPosition({0, 1.8f, 0.3f});
    wing->AddComponent<BoxCollider>()->size = {10, 0.15f, 1.6f};
    plane->AddComponent<Rigidbody>()->mass = 1000;
    controls = plane->AddComponent<AeroplaneController>();
    touches = plane->AddComponent<TouchLog>();
    Simulate(1);
  }
  float Height() const { return plane->transform.position().y; }
  float Sink() const { return controls->rigidbody()->velocity().y; }

  GameObject* plane = nullptr;
  AeroplaneController* controls = nullptr;
  TouchLog* touches = nullptr;
};

TEST_F(Aeroplane, TakesOffWithThrottleLandsAndRollsToAStop) {
  ASSERT_TRUE(controls->isGrounded());
  controls->throttleInput = 1;
  bool airborneTooSlow = false;
  for (int i = 0; i < 20 * 50 && Height() < 30; ++i) {
    controls->pitchInput = controls->forwardSpeed() > 30 && Height() < 5 ? 0.3f : 0.0f;
    Simulate(0.02);
    airborneTooSlow |= !controls->isGrounded() && controls->forwardSpeed() < 20;
  }
  ASSERT_GE(Height(), 30.0f) << "climbed out";
  EXPECT_FALSE(airborneTooSlow) << "lift grows with speed: no flight at a crawl";
  EXPECT_FALSE(controls->isGrounded());

  // Approach: a sink rate that eases off near the ground, then idle and brakes.
  controls->throttleInput = 0.2f;
  float touchdownSink = 0;
  for (int i = 0; i < 60 * 50 && !controls->isGrounded(); ++i) {
    // Wanted sink is a fifth of the height: -6 at 30 is held to -4, 10 gives -2, and 1 gives -0.6
    // so that the plane still comes down.
    const float wanted = std::clamp(-Height() / 5.0f, -4.0f, -0.6f);
    controls->pitchInput = std::clamp((wanted - Sink()) * 0.12f, -1.0f, 1.0f);
    // Read before the step, because the step that brings the wheels down also changes the sink
    // rate.
    touchdownSink = Sink();
    Simulate(0.02);
  }
  ASSERT_TRUE(controls->isGrounded()) << "touched down";
  EXPECT_GT(touchdownSink, -3.0f) << "gently";
  controls->throttleInput = 0;
  controls->pitchInput = 0;
  Simulate(20);
  EXPECT_LT(controls->airspeed(), 0.5f) << "stopped on the runway";
  EXPECT_TRUE(controls->isGrounded());
  EXPECT_GT(plane->transform.up().y, 0.99f);
  EXPECT_EQ(touches->touches, 0) << "only the wheels met the runway";
}

TEST_F(Aeroplane, RollInputBanksAndTurnsAndLevelsOffWhenReleased) {
  controls->throttleInput = 1;
  for (int i = 0; i < 20 * 50 && Height() < 40; ++i) {
    controls->pitchInput = controls->forwardSpeed() > 30 && Height() < 5 ? 0.3f : 0.0f;
    Simulate(0.02);
  }
  controls->pitchInput = 0;
  controls->throttleInput = 0.6f;
  const float headingBefore = Yaw(*plane);
  controls->rollInput = 1;
  Simulate(0.5);
  // The y of the right vector is the sine of the bank, so -0.2 is about 12 degrees.
  EXPECT_LT(plane->transform.right().y, -0.2f) << "right wing down";
  controls->rollInput = 0;
  Simulate(3);
  EXPECT_GT(DeltaAngle(headingBefore, Yaw(*plane)), 5.0f) << "the bank turned it right";
  EXPECT_NEAR(plane->transform.right().y, 0.0f, 0.1f) << "rolled back level";
}

}  // namespace
