/*
 * Moves a stored steer towards the clamped keys by an exponential share of the remaining gap.
 */
#include "engine/vehicles/key_steering.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float KeySteering::Step(float keys, float speed, float dt) {
  const float target = std::clamp(keys, -1.0f, 1.0f);
  // At 20 m/s the defaults give 0.08 + 0.4 = 0.48 s.
  const float lag = std::max(1e-3f, rampTime + rampTimePerSpeed * std::abs(speed));
  value_ += (target - value_) * (1 - std::exp(-std::max(dt, 0.0f) / lag));
  if (std::abs(value_) < 1e-4f && target == 0) value_ = 0;
  return value_;
}

}  // namespace engine
