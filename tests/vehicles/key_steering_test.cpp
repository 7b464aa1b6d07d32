// The player's steering as keys, taps and a stick give it: a held key ramps in and out, reaches
// less far at speed, and a person holding a curve with the keys stays on the road.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/input.hpp"
#include "game/level/road_path.hpp"
#include "tests/vehicles/vehicle_fixture.hpp"

using namespace engine;
using vehicle_testing::VehicleRun;

namespace {

class KeySteeringRun : public VehicleRun {
 protected:
  VehicleController* PlayerCar() {
    Ground();
    VehicleController* car = Car("Car", {0, 0.2f, 0});
    car->useInput = true;
    return car;
  }
  // Throttle until the car goes `kmh`, then let go.
  void RunUpTo(VehicleController& car, float kmh) {
    Input::SetDriveControl(DriveControl::Throttle, true);
    for (int i = 0; i < 1000 && car.speed() < kmh; ++i) Simulate(0.02);
    Input::SetDriveControl(DriveControl::Throttle, false);
  }
};

TEST_F(KeySteeringRun, AHeldKeyRampsTheWheelsInAndReleasedTheyComeBackToTheCentre) {
  VehicleController* car = PlayerCar();
  Simulate(0.5);
  Input::SetDriveControl(DriveControl::Right, true);
  Simulate(0.04);
  const float early = car->steerAngle();
  Simulate(0.5);
  const float held = car->steerAngle();
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 0.6f * held) << "not at full lock at once";
  EXPECT_NEAR(held, car->maxSteerAngle, 1.0f) << "full lock at a standstill";
  Input::SetDriveControl(DriveControl::Right, false);
  Simulate(0.5);
  EXPECT_NEAR(car->steerAngle(), 0.0f, 0.5f);
  Input::SetDriveControl(DriveControl::Left, true);
  Input::SetDriveControl(DriveControl::Right, true);
  Simulate(0.5);
  EXPECT_NEAR(car->steerAngle(), 0.0f, 0.5f) << "both keys cancel";
}

TEST_F(KeySteeringRun, AtSpeedKeysTurnLessFarThanTheStickAndTapsAddUpByTheirLength) {
  VehicleController* car = PlayerCar();
  RunUpTo(*car, 60);
  Input::SetDriveControl(DriveControl::Right, true);
  Simulate(0.6);
  const float keys = car->steerAngle();
  Input::SetDriveControl(DriveControl::Right, false);
  Simulate(0.6);
  // Taps of one step in three: about a third of a held key's steer.
  float tapped = 0;
  for (int i = 0; i < 60; ++i) {
    Input::SetDriveControl(DriveControl::Right, i % 3 == 0);
    Simulate(0.02);
    if (i >= 30) tapped += car->steerInput / 30;
  }
  Input::SetDriveControl(DriveControl::Right, false);
  Input::SetDriveAmount(DriveControl::Right, 1);
  Simulate(0.3);
  const float stick = car->steerAngle();
  EXPECT_GT(keys, 2.0f);
  EXPECT_LT(keys, 0.7f * stick) << "a held key asks for a gentler turn at speed";
  EXPECT_NEAR(tapped, 1.0f / 3, 0.06f);
}

TEST_F(KeySteeringRun, StickAndTriggersGiveTheirAmounts) {
  VehicleController* car = PlayerCar();
  Input::SetDriveAmount(DriveControl::Throttle, 0.5f);
  Input::SetDriveAmount(DriveControl::Left, 0.5f);
  Simulate(1);
  EXPECT_NEAR(car->throttleInput, 0.5f, 1e-4f);
  EXPECT_NEAR(car->steerInput, -0.5f, 1e-4f) << "a stick steers as far as it is pushed, at once";
  const float half = car->speed();
  Input::SetDriveAmount(DriveControl::Throttle, 0);
  Input::SetDriveControl(DriveControl::Throttle, true);
  Simulate(1);
  EXPECT_FLOAT_EQ(car->throttleInput, 1.0f) << "the digital hold takes over when the trigger lets go";
  EXPECT_GT(car->speed() - half, 1.5f * half);
}

// A road with a right-hand bend of 40 m radius, driven as a person with keys would: up to 50 km/h
// on the straight, the right key pressed through the bend, half a second at a time, then straight on.
TEST_F(KeySteeringRun, HeldKeysCarryTheCarRoundABendWithoutLeavingTheRoad) {
  const game::RoadPath road = game::RoadPath::Smooth({{0, 0, -10}, {0, 0, 90}, {200, 0, 90}}, 40);
  constexpr float kHalfWidth = 6;
  VehicleController* car = PlayerCar();
  float worst = 0;
  auto drive = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) {
      Simulate(0.02);
      worst = std::max(worst, road.DistanceFrom(car->transform().position()));
    }
  };
  Input::SetDriveControl(DriveControl::Throttle, true);
  for (int i = 0; i < 400 && car->speed() < 50; ++i) drive(0.02);
  Input::SetDriveControl(DriveControl::Throttle, false);
  // The bend begins at z = 50; turn in a little before it.
  for (int i = 0; i < 400 && car->transform().position().z < 47; ++i) drive(0.02);
  for (int press = 0; press < 4; ++press) {
    Input::SetDriveControl(DriveControl::Right, true);
    drive(0.5);
    Input::SetDriveControl(DriveControl::Right, false);
    drive(0.7);
  }
  drive(2);
  EXPECT_GT(car->transform().position().x, 50.0f) << "round the bend and on along the road";
  EXPECT_LT(worst, kHalfWidth) << "the car left the road";
}

}  // namespace
