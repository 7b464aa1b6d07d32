/*
 * Evaluates a smooth curve through keys held in time order. The constructor and AddKey both keep
 * that order, which the binary search in Evaluate depends on.
 */
#include "engine/ui/animation_curve.hpp"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times stay in the order given; AddKey likewise inserts after its
  // equals.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

AnimationCurve AnimationCurve::EaseInOut() { return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

void AnimationCurve::AddKey(Keyframe key) {
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return t;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The checks above leave t strictly between the first and last key, so hi is neither begin nor
  // end and hi - 1 exists.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *hi;
  const Keyframe& a = *(hi - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float u = (t - a.time) / span;
  // Cubic Hermite basis; tangents are slopes per unit of time, so they scale with the span.
  const float u2 = u * u, u3 = u2 * u;
  const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
  const float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  // For EaseInOut at t = 0.25 the tangents are 0 and h00 * 0 vanishes, leaving h01 = 0.15625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
