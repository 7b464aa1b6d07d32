/*
 * Drives a car through its controller's inputs and checks the motion that comes out of the
 * physics. A test sets throttle, brake, steering or a starting velocity, steps time at 50 steps a
 * second, then reads speed, slip, wheel contact and attitude. Inputs stay in force until changed,
 * so one setting can serve several phases of a test. Crashes and resets are observed through
 * callbacks that the controller runs during the steps.
 */
#include <gtest/gtest.h>

#include "engine/media/particle_system.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/services/input.hpp"
#include "tests/vehicles/vehicle_fixture.hpp"

using namespace engine;
using vehicle_testing::VehicleRun;
using Wheel = VehicleController::Wheel;

namespace {
using Vehicles = VehicleRun;

TEST_F(Vehicles, ThrottleDrivesForwardAndSpeedReadsInKilometresPerHour) {
  Ground();
  VehicleController* car = Car("Car", {0, 0.2f, 0});
  // The car is placed a little above the ground; this second lets it drop and settle before the
  // speed is read.
  Simulate(1);
  EXPECT_LT(car->speed(), 1.0f) << "standing still";
  car->throttleInput = 1;
  Simulate(3);
  const Vector3 v = car->rigidbody()->velocity();
  EXPECT_GT(car->transform().position().z, 15.0f);
  EXPECT_NEAR(car->transform().position().x, 0.0f, 0.5f) << "straight ahead";
  // The velocity is in metres per second, and the factor 3.6 turns it into the km/h that speed()
  // gives.
  EXPECT_NEAR(car->speed(), glm::length(v) * 3.6f, 1e-3f);
  EXPECT_GT(car->speed(), 50.0f);
  EXPECT_GT(car->forwardSpeed(), 14.0f);
  car->throttleInput = 0;
  car->brakeInput = 1;
  Simulate(3);
  EXPECT_LT(car->speed(), 1.0f) << "the brakes stop it";
}

TEST_F(Vehicles, TopSpeedIsHeld) {
  Ground();
  VehicleController* car = Car("Car", {0, 0.2f, 0});
  car->maxSpeed = 80;
  car->throttleInput = 1;
  // Long enough to reach the limit and stay there, so the check sees the held speed and not a
  // moment of passing through 80.
  Simulate(12);
  EXPECT_NEAR(car->speed(), 80.0f, 4.0f);
}

TEST_F(Vehicles, DirectionMinusOneDrivesBackwards) {
  Ground();
  VehicleController* car = Car("Car", {0, 0.2f, 0}, 90);  // facing +x
  // The throttle stays positive; the direction alone turns the drive round.
  car->direction = -1;
  car->throttleInput = 1;
  Simulate(3);
  EXPECT_LT(car->transform().position().x, -5.0f) << "moving against its nose";
  EXPECT_LT(car->forwardSpeed(), -3.0f);
  // speed() is a magnitude and stays positive in reverse, while forwardSpeed() carries the sign.
  EXPECT_NEAR(car->speed(), car->maxReverseSpeed, 3.0f);
  car->direction = 1;
  Simulate(4);
  EXPECT_GT(car->forwardSpeed(), 3.0f) << "forward again";
}

TEST_F(Vehicles, WheelsReportGroundContactOnTheGroundAndNoneInTheAir) {
  Ground();
  VehicleController* car = Car("Car", {0, 6, 0});
  // A fall from 6 m takes about 1.1 s under Earth gravity, so at 0.3 s the wheels are still well
  // clear; the 2.5 s that follow cover the landing and the settling.
  Simulate(0.3);
  for (Wheel w : {Wheel::FrontLeft, Wheel::FrontRight, Wheel::RearLeft, Wheel::RearRight})
    EXPECT_FALSE(car->isGrounded(w)) << "falling";
  EXPECT_FALSE(car->anyWheelGrounded());
  Simulate(2.5);
  for (Wheel w : {Wheel::FrontLeft, Wheel::FrontRight, Wheel::RearLeft, Wheel::RearRight})
    EXPECT_TRUE(car->isGrounded(w)) << "landed";
  EXPECT_NEAR(car->transform().up().y, 1.0f, 0.01f);
}

TEST_F(Vehicles, SteeringRightTurnsTowardPlusXAndSlidesALittle) {
  Ground();
  VehicleController* car = Car("Car", {0, 0.2f, 0});
  car->throttleInput = 1;
  Simulate(2);
  car->throttleInput = 0.6f;
  car->steerInput = 1;
  float mostSlip = 0;
  // The slip is sampled at every step because its peak can be over before the second ends.
  for (int i = 0; i < 50; ++i) {
    Simulate(0.02);
    mostSlip = std::max(mostSlip, std::abs(car->sideSlip()));
  }
  EXPECT_GT(Yaw(car->gameObject()), 40.0f);
  EXPECT_GT(car->transform().position().x, 3.0f);
  EXPECT_GT(mostSlip, 1.0f) << "the tail steps out a little";
  EXPECT_LT(mostSlip, 25.0f) << "but it does not spin";
  EXPECT_GT(car->transform().up().y, 0.95f) << "and it stays on its wheels";
}

TEST_F(Vehicles, WheelModelsShowTheWheelWhereverTheyHang) {
  Ground();
  VehicleController* car = Car("Car", {0, 0.2f, 0});
  // This group has no offset of its own, so a model that wrongly kept its local position would
  // show at the middle of the car.
  GameObject* group = GameObject::Create("Wheels", &car->gameObject());  // at the car's origin
  GameObject* moved = GameObject::Create("Moved", &car->gameObject());
  moved->transform.SetLocalPosition({0.3f, 0.2f, -0.1f});
  moved->transform.SetLocalEulerAngles({0, 20, 0});
  GameObject* model = GameObject::Create("WheelFL", group);
  car->wheelModels[0] = model;
  car->throttleInput = 1;
  car->steerInput = -1;
  Simulate(1.5);        // rolling and steered
  // With time stopped the wheels neither roll nor steer, so any change in the model's pose can
  // come only from its new parent.
  Time::timeScale = 0;  // frames go on, the wheels stand still
  Frames(1);
  const Vector3 shown = model->transform.position();
  const Quaternion turned = model->transform.rotation();
  EXPECT_GT(glm::length(shown - car->transform().position()), 1.0f) << "at a corner, not the middle";
  // The parents are none at all, an offset and turned child of the car, and the car itself. The
  // cast gives the list one element type, which a bare nullptr would not.
  for (Transform* parent : {static_cast<Transform*>(nullptr), &moved->transform, &car->transform()}) {
    model->transform.SetParent(parent);
    Frames(1);
    EXPECT_LT(glm::length(model->transform.position() - shown), 1e-4f);
    // A quaternion and its negative are the same rotation, so abs accepts either sign.
    EXPECT_GT(std::abs(glm::dot(model->transform.rotation(), turned)), 1 - 1e-6f);
  }
}

TEST_F(Vehicles, HandbrakeTurnSwingsTheTailOut) {
  Ground();
  VehicleController* car = Car("Car", {0, 0.2f, 0});
  // Setting 15 m/s directly, which is 54 km/h, saves a run-up and makes the entry speed exact.
  car->rigidbody()->SetVelocity({0, 0, 15});
  car->steerInput = 1;
  car->handbrakeInput = 1;
  Simulate(0.8);
  // In this right-hand turn the car still moves to the left of its nose, which reads as negative
  // slip.
  EXPECT_LT(car->sideSlip(), -20.0f) << "moving well to the outside of where it points";
}

TEST_F(Vehicles, WithoutControlOrSwitchedOffItStops) {
  Ground();
  VehicleController* car = Car("Car", {0, 0.2f, 0});
  car->throttleInput = 1;
  // The throttle stays at 1 from here to the end, so each standstill is due to the switch being
  // tested.
  car->canControl = false;
  Simulate(2);
  EXPECT_LT(car->speed(), 1.0f);
  car->canControl = true;
  car->engineRunning = false;
  Simulate(1);
  EXPECT_LT(car->speed(), 1.0f);
  car->engineRunning = true;
  Simulate(2);
  // The car must really be moving here, or the stop checked below would prove nothing.
  ASSERT_GT(car->speed(), 20.0f);
  car->SetEnabled(false);
  const float height = car->transform().position().y;
  Simulate(8);
  EXPECT_LT(car->speed(), 1.0f) << "it brakes to a stop";
  // An unchanged height shows that the suspension still carries the car after the controller is
  // switched off.
  EXPECT_NEAR(car->transform().position().y, height, 0.05f) << "still on its wheels";
}

TEST_F(Vehicles, PlayerCarReadsTheDriveControls) {
  Ground();
  VehicleController* car = Car("Car", {0, 0.2f, 0});
  car->useInput = true;
  Input::SetDriveControl(DriveControl::Throttle, true);
  Input::SetDriveControl(DriveControl::Right, true);
  Simulate(2);
  EXPECT_GT(car->speed(), 20.0f);
  EXPECT_GT(car->transform().position().x, 0.5f);
  Input::SetDriveControl(DriveControl::Throttle, false);
  Input::SetDriveControl(DriveControl::Right, false);
  Input::SetDriveControl(DriveControl::Brake, true);
  // The time covers both slowing from forward drive and then backing up under the same held
  // control.
  Simulate(4);
  EXPECT_LT(car->forwardSpeed(), -2.0f) << "the brake held at a standstill backs up";
}

TEST_F(Vehicles, AutoResetPutsAnUpturnedCarBackOnItsWheels) {
  Ground();
  VehicleController* car = Car("Car", {0, 1.3f, 0});
  // Rolled by 180 degrees, the body hangs below its origin, which is why the car starts at 1.3 and
  // not 0.2.
  car->transform().SetEulerAngles({0, 30, 180});
  car->autoReset = true;
  Simulate(1);
  EXPECT_LT(car->transform().up().y, -0.9f) << "on its roof";
  // After one second the time spent upturned is building up but has not yet triggered the reset;
  // once the car is upright again it is back to a low value.
  EXPECT_GT(car->resetTime, 0.5f);
  Simulate(3);
  EXPECT_GT(car->transform().up().y, 0.99f);
  EXPECT_NEAR(Yaw(car->gameObject()), 30.0f, 3.0f) << "facing the same way";
  EXPECT_LT(car->resetTime, 0.5f);
}

TEST_F(Vehicles, TheResetHookRunsOnceTheCarStandsStoppedAndMayPlaceItElsewhere) {
  Ground();
  VehicleController* car = Car("Car", {0, 1.3f, 0});
  car->transform().SetEulerAngles({0, 30, 180});
  car->autoReset = true;
  int calls = 0;
  // The hook runs after the car has been righted and stopped, so a position set here is final and
  // is not overwritten by the reset.
  car->onReset = [&](VehicleController& self) {
    ++calls;
    EXPECT_GT(self.transform().up().y, 0.99f) << "already upright";
    EXPECT_EQ(self.rigidbody()->velocity(), Vector3(0, 0, 0));
    self.transform().SetPosition({20, 0.5f, 0});
  };
  Simulate(4);
  // Standing upright at its new place, the car gives no cause for a second reset.
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(car->transform().position().x, 20, 0.1f);
  EXPECT_GT(car->transform().up().y, 0.99f);
}

TEST_F(Vehicles, ABadJumpCanRollTheCar) {
  Ground();
  // A kicker under the left wheels only.
  GameObject* ramp = GameObject::Create("Ramp");
  // Raised by half its 1.5 height and set to the left of the car's path, so that one side is
  // thrown up and the car rolls.
  ramp->transform.SetPosition({-1.5f, 0.75f, 30});
  ramp->AddComponent<MeshCollider>()->vertices = MeshCollider::RampPoints({2, 1.5f, 5});
  VehicleController* car = Car("Car", {0, 0.2f, 0});
  Simulate(0.5);
  car->rigidbody()->SetVelocity({0, 0, 50 / 3.6f});
  car->throttleInput = 0.3f;
  Simulate(4);
  EXPECT_GT(car->transform().position().z, 40.0f);
  EXPECT_LT(car->transform().up().y, -0.9f) << "it lands on its roof";
}

TEST_F(Vehicles, LiveCarsPassThroughWrecksOnAnIgnoredLayer) {
  constexpr int kVehicles = 8, kWrecks = 19;
  // The rule covers this pair of layers only, so both cars still rest on the ground, which is on
  // neither.
  Physics::IgnoreLayerCollision(kWrecks, kVehicles);
  Ground();
  VehicleController* wreck = Car("Wreck", {0, 0.2f, 12});
  wreck->gameObject().layer = kWrecks;
  // The wreck keeps its body and colliders; only its controller is off, so without the layer rule
  // the car would hit it.
  wreck->SetEnabled(false);
  VehicleController* car = Car("Car", {0, 0.2f, 0});
  car->gameObject().layer = kVehicles;
  int hits = 0;
  // With no minimum, even a light touch would reach the hook, which makes zero hits a strict
  // result.
  car->minimumCollisionForce = 0;
  car->onCollision = [&](VehicleController&, const Collision&) { ++hits; };
  car->throttleInput = 1;
  Simulate(3);
  EXPECT_GT(car->transform().position().z, 20.0f) << "drove through the wreck";
  EXPECT_EQ(hits, 0);
  EXPECT_NEAR(wreck->transform().position().z, 12.0f, 0.1f) << "the wreck was not pushed";
  EXPECT_NEAR(car->transform().up().y, 1.0f, 0.01f) << "nor climbed";
}

// The speed is in metres per second, as it is set directly as the car's velocity.
struct CrashCase {
  float speed;
  bool isCrash;
};

class Crashes : public VehicleRun, public testing::WithParamInterface<CrashCase> {};

TEST_P(Crashes, OnlyHitsAboveTheMinimumForceReachTheHook) {
  Ground();
  GameObject* wall = GameObject::Create("Wall");
  // The wall is 1 thick and centred at z = 8, so the face the car meets is at 7.5, the place where
  // the sparks are expected.
  wall->transform.SetPosition({0, 1, 8});
  wall->AddComponent<BoxCollider>()->size = {10, 2, 1};
  VehicleController* car = Car("Car", {0, 0.2f, 0});
  // Lies between the test speeds: the hit at 3 stays below it, while those at 12 and 25 exceed it.
  car->minimumCollisionForce = 5;
  int hooked = 0;
  float hookedSpeed = 0;
  car->onCollision = [&](VehicleController& self, const Collision& c) {
    EXPECT_EQ(&self, car);
    EXPECT_EQ(c.gameObject, wall);
    ++hooked;
    hookedSpeed = glm::length(c.relativeVelocity);
  };
  GameObject* sparks = GameObject::Create("Sparks");
  auto* particles = sparks->AddComponent<ParticleSystem>();
  car->crashParticles = particles;
  Simulate(0.5);
  // Taken after the car has settled, so that only plays caused by the crash are counted.
  const int played = particles->playCount();
  car->rigidbody()->SetVelocity({0, 0, GetParam().speed});
  Simulate(3);
  EXPECT_EQ(hooked, GetParam().isCrash ? 1 : 0);
  // The counter has to agree with the hook, so a hit below the minimum must not raise it either.
  EXPECT_EQ(car->crashCount(), hooked);
  EXPECT_EQ(particles->playCount() - played, hooked) << "sparks at each crash";
  // Without a crash the sparks object is never moved and stays at the origin.
  EXPECT_NEAR(sparks->transform.position().z, GetParam().isCrash ? 7.5f : 0.0f, 0.3f) << "where the car met the wall";
  if (GetParam().isCrash) {
    // The margin of 1.5 allows for speed lost while rolling up to the wall.
    EXPECT_NEAR(hookedSpeed, GetParam().speed, 1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, Crashes,
                         testing::Values(CrashCase{3, false}, CrashCase{12, true}, CrashCase{25, true}));

}  // namespace
