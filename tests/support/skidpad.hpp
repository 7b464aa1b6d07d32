#pragma once
// A flat skidpad on which a garage vehicle is driven as a player drives it in the window: frames
// of 1/60 s, the drive controls held as the front end holds them for a key (so the steering goes
// through the car's key ramp), or a stick pushed all the way over. The handling benchmark prints
// these figures; the handling tests hold them to the feel the game wants.
#include <array>
#include <cmath>

namespace testing_support {

enum class Steering { Keys, Stick };

// Speeds (km/h) at which the yaw rate of a held turn is measured.
inline constexpr std::array<float, 5> kYawSpeeds{30, 50, 60, 100, 140};
inline constexpr float kNone = NAN;  // a figure the vehicle cannot give (it never gets that fast)

struct HandlingFigures {
  float to100 = kNone;                             // seconds from a standstill to 100 km/h, throttle held
  float topSpeed = 0;                              // km/h after 40 s of throttle
  float brakingFrom100 = kNone;                    // metres from 100 km/h to a stop, brake held
  std::array<float, kYawSpeeds.size()> yawRate{};  // deg/s, the turn held for 1.5 s at each speed
  float heading03 = 0;                             // degrees turned 0.3 s after the steering goes on at 100 km/h
  float heading1 = 0;                              // and after 1 s
  float tap = 0;                                   // degrees a press of 0.15 s at 100 km/h turns the car in all
  float circle30 = kNone;                          // radius (m) of the held turn at 30 km/h
  float handbrake180 = kNone;                      // seconds to turn 180 degrees from 50 km/h, handbrake and steering
  float reverse15 = 0;                             // km/h backwards after 1.5 s of the brake from a standstill
  float reverse2 = 0;                              // and after 2 s
  float mostSlip = 0;                              // largest drift angle (deg) of a held turn below 120 km/h
};

// Every figure for garage vehicle `vehicle` (0..3), steered with `steering`; each figure comes
// from a fresh run of its own.
HandlingFigures MeasureHandling(int vehicle, Steering steering);

// The drift angle above which a held turn counts as a spin.
inline constexpr float kSpinSlip = 40;

}  // namespace testing_support
