#include "engine/vehicles/key_steering.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float KeySteering::Step(float keys, float speed, float dt) {
  const float target = std::clamp(keys, -1.0f, 1.0f);
  dt = std::max(dt, 0.0f);
  if (value_ * (target - value_) < 0) {
    // Towards the centre (the keys let go, or the other side pressed): quickly, and smoothly.
    value_ += (target - value_) * (1 - std::exp(-dt / std::max(1e-3f, releaseTime)));
  } else {
    // Out towards a key at an even pace: a short tap only starts the wheel moving.
    const float full = std::max(1e-3f, rampTime + rampTimePerSpeed * std::abs(speed));
    const float step = dt / full;
    value_ = std::abs(target - value_) <= step ? target : value_ + std::copysign(step, target - value_);
  }
  if (std::abs(value_) < 1e-4f && target == 0) value_ = 0;
  return value_;
}

}  // namespace engine
