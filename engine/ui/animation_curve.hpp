#pragma once
// A curve that maps a tween's progress (0..1) to the blend between its start and end values.
// Keys hold a time, a value and the slopes on either side; between keys the curve is a cubic
// Hermite segment, outside the keys it holds the first or last value.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;  // no keys: evaluates to t itself (linear)
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear();     // (0,0) to (1,1), straight
  static AnimationCurve EaseInOut();  // (0,0) to (1,1), flat at both ends

  float Evaluate(float t) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  void AddKey(Keyframe key);  // kept sorted by time

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
