// How every garage vehicle drives on the keys, measured on the flat skidpad as the handling
// benchmark measures it: the feel the game is tuned to, so that a later change to the tyres, the
// key ramp or the steering cannot quietly lose it.
#include <gtest/gtest.h>

#include <cmath>

#include "game/prefabs/vehicles.hpp"
#include "tests/support/skidpad.hpp"

using testing_support::HandlingFigures;
using testing_support::kYawSpeeds;
using testing_support::MeasureHandling;
using testing_support::Steering;

namespace {

float YawRateAt(const HandlingFigures& f, float kmh) {
  for (std::size_t i = 0; i < kYawSpeeds.size(); ++i)
    if (kYawSpeeds[i] == kmh) return f.yawRate[i];
  return NAN;
}

class Handling : public ::testing::TestWithParam<int> {};

TEST_P(Handling, OnTheKeysTheVehicleTurnsBrisklyTapsFinelyStaysStableAndBacksAndBrakesWell) {
  const HandlingFigures f = MeasureHandling(GetParam(), Steering::Keys);
  SCOPED_TRACE(game::prefabs::GarageKind(GetParam()));
  // A held key at 100 km/h.
  EXPECT_GE(f.heading03, 8.0f) << "degrees after 0.3 s";
  EXPECT_GE(f.heading1, 35.0f) << "degrees after 1 s";
  EXPECT_GE(YawRateAt(f, 50), 50.0f) << "degrees per second at 50 km/h";
  EXPECT_LE(f.circle30, 8.0f) << "turning circle's radius at 30 km/h";
  // A 0.15 s tap at 100 km/h: a fine correction, but one that shows.
  EXPECT_GE(f.tap, 1.5f);
  EXPECT_LE(f.tap, 6.0f);
  EXPECT_LT(f.mostSlip, testing_support::kSpinSlip) << "a held key below 120 km/h spins the car";
  EXPECT_LE(f.handbrake180, 2.5f) << "seconds of a handbrake turn of 180 degrees from 50 km/h";  // NaN fails
  EXPECT_GE(f.reverse2, 30.0f) << "km/h backwards after 2 s";
  EXPECT_LE(f.brakingFrom100, 45.0f) << "metres to stop from 100 km/h";
}

INSTANTIATE_TEST_SUITE_P(Garage, Handling, ::testing::Range(0, game::prefabs::kGarageVehicles),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(game::prefabs::GarageKind(info.param));
                         });

// The garage's statistics mean something on the road too: the faster vehicles pull harder and
// go faster, and the lighter Rover turns more sharply at speed than the heavy Juggernaut.
TEST(HandlingGarage, VehiclesDifferAsTheGarageSays) {
  HandlingFigures f[game::prefabs::kGarageVehicles];
  for (int v = 0; v < game::prefabs::kGarageVehicles; ++v) f[v] = MeasureHandling(v, Steering::Keys);
  const int rover = 0, hauler = 1, interceptor = 2, juggernaut = 3;
  EXPECT_GT(f[interceptor].topSpeed, f[juggernaut].topSpeed);
  EXPECT_GT(f[juggernaut].topSpeed, f[hauler].topSpeed);
  EXPECT_GT(f[hauler].topSpeed, f[rover].topSpeed);
  EXPECT_LT(f[juggernaut].to100, f[rover].to100);
  EXPECT_LT(f[interceptor].to100, f[hauler].to100);
  EXPECT_GT(YawRateAt(f[rover], 50), YawRateAt(f[juggernaut], 50));
}

}  // namespace
