/*
 * Turns speed, throttle and drift into a pitch and a loudness, and time into waveform samples. The
 * only thing that changes between calls is the caller's NoiseSource, which each squeal or rotor
 * sample advances by one step, so a voice's samples must be asked for in order to repeat exactly.
 */
#include "engine/backends/desktop/live_sounds.hpp"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr float kGearTop[] = {28, 55, 85, 120, 1e9f};  // km/h at which each gear shifts up

}  // namespace

float EngineRevs(float speedKmh, float throttle) {
  const float speed = std::fabs(speedKmh);
  float low = 0;
  int gear = 0;
  while (speed > kGearTop[gear]) low = kGearTop[gear++];
  const float top = gear < 4 ? kGearTop[gear] : low + 80;
  const float through = std::clamp((speed - low) / (top - low), 0.0f, 1.0f);
  // Each higher gear starts a little higher, so speeding up sounds like it too.
  const float revs = 1.0f + 0.12f * static_cast<float>(gear) + 1.3f * through;
  return std::min(revs + 0.25f * std::clamp(throttle, 0.0f, 1.0f), 3.5f);
}

float SkidLevel(float sideSlipDegrees, float speedKmh, bool grounded) {
  if (!grounded) return 0;
  float slip = std::fabs(std::fmod(sideSlipDegrees, 360.0f));
  // Folds the angle to 0..90 degrees off the car's axis: -190 becomes 190, then 170, then 10.
  if (slip > 180) slip = 360 - slip;
  if (slip > 90) slip = 180 - slip;  // backing up is driving too
  // Silent up to 9 degrees or 12 km/h, full from 29 degrees and 42 km/h; the product needs both.
  const float bySlip = std::clamp((slip - 9.0f) / 20.0f, 0.0f, 1.0f);
  const float bySpeed = std::clamp((std::fabs(speedKmh) - 12.0f) / 30.0f, 0.0f, 1.0f);
  return bySlip * bySpeed;
}

// A xorshift step. The state must not be zero, since zero would stay zero and give -1 forever.
float NoiseSource::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float SkidSample(double seconds, NoiseSource& noise) {
  const double wobble = 0.012 * std::sin(kTau * 7.0 * seconds);
  const double note = std::sin(kTau * 1150.0 * seconds * (1 + wobble));
  const double over = std::sin(kTau * 1730.0 * seconds + 0.4 * std::sin(kTau * 5.0 * seconds));
  return static_cast<float>(0.22 * note + 0.08 * over + 0.12 * noise.Next());
}

float RotorSample(double seconds, NoiseSource& noise) {
  const double blade = seconds * 11.0;
  const double p = blade - std::floor(blade);
  const double chop = std::exp(-p * 9.0);                // a thump as each blade passes
  // Five whole cycles fit in one blade pass, so the sine is back at zero when p wraps.
  const double thump = std::sin(kTau * 5.0 * p) * chop;  // 55 Hz under the chop
  const double whine = std::sin(kTau * 620.0 * seconds) * 0.04;
  return static_cast<float>(0.45 * thump + 0.3 * chop * noise.Next() + whine);
}

}  // namespace engine::desktop
