// The player's steering as keys, taps and a stick give it: a held key ramps in and out, reaches
// less far at speed, a short tap is a fine correction, and a person following a bend with the keys
// stays on the road.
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

// Taps of one step in `every`, then of `length` steps in `every`: the mean steer of each.
TEST_F(KeySteeringRun, AtSpeedShortTapsSteerLessThanTheirShareAndLongerPressesMore) {
  VehicleController* car = PlayerCar();
  RunUpTo(*car, 60);
  Input::SetDriveControl(DriveControl::Right, true);
  Simulate(0.6);
  const float held = car->steerInput;
  const float angle = car->steerAngle();
  Input::SetDriveControl(DriveControl::Right, false);
  Simulate(0.6);
  EXPECT_NEAR(car->steerAngle(), 0.0f, 0.1f) << "back to the centre";
  auto taps = [&](int length, int every) {
    float mean = 0;
    for (int i = 0; i < 4 * every; ++i) {
      Input::SetDriveControl(DriveControl::Right, i % every < length);
      Simulate(0.02);
      mean += car->steerInput / static_cast<float>(4 * every);
    }
    Input::SetDriveControl(DriveControl::Right, false);
    Simulate(0.6);
    return mean;
  };
  const float short1 = taps(1, 3), long3 = taps(3, 9), long9 = taps(9, 27);
  EXPECT_FLOAT_EQ(held, 1.0f) << "a held key reaches the whole turn";
  EXPECT_GT(angle, 2.0f);
  EXPECT_LT(angle, car->maxSteerAngle) << "less than full lock at speed";
  EXPECT_GT(short1, 0.01f) << "a tap steers";
  EXPECT_LT(short1, 0.5f / 3) << "a one-step tap is a fine correction, well under its share";
  EXPECT_GT(long3, short1) << "the same share in longer presses steers more";
  EXPECT_GT(long9, long3);
  EXPECT_LT(long9, 1.0f / 3);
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
// and on at that pace, holding the right key while the point 12 m
// ahead on the road lies more than 3 degrees to the right of the nose, then straight on.
TEST_F(KeySteeringRun, HeldKeysCarryTheCarRoundABendWithoutLeavingTheRoad) {
  const game::RoadPath road = game::RoadPath::Smooth({{0, 0, -10}, {0, 0, 90}, {200, 0, 90}}, 40);
  constexpr float kHalfWidth = 6;
  VehicleController* car = PlayerCar();
  float worst = 0;
  int presses = 0;
  bool pressed = false;
  auto drive = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) {
      const Vector3 at = car->transform().position();
      const Vector3 ahead = road.PointAt(road.Nearest(at) + 12) - at;
      const Vector3 nose = car->transform().forward();
      const float off = glm::degrees(std::atan2(ahead.x, ahead.z) - std::atan2(nose.x, nose.z));
      const bool press = off > 3;
      presses += press && !pressed;
      pressed = press;
      Input::SetDriveControl(DriveControl::Right, press);
      Input::SetDriveControl(DriveControl::Throttle, car->speed() < 50);
      Simulate(0.02);
      worst = std::max(worst, road.DistanceFrom(car->transform().position()));
    }
  };
  drive(11);
  EXPECT_GT(car->transform().position().x, 50.0f) << "round the bend and on along the road";
  EXPECT_LT(worst, kHalfWidth) << "the car left the road";
  EXPECT_GE(presses, 2) << "the bend was followed by pressing and letting go, not by one long hold";
}

}  // namespace
