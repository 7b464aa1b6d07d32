#pragma once
// Turns an object's local rotation from the Euler angles `from` to `to` (degrees, blended angle
// by angle, so 0 to 360 is a full turn).
#include "engine/core/math.hpp"
#include "engine/ui/tweener.hpp"

namespace engine {

class TweenRotation : public Tweener {
 public:
  Vector3 from{0, 0, 0};
  Vector3 to{0, 0, 0};

  Vector3 value() const;  // local Euler angles
  void SetValue(const Vector3& eulerDegrees);

  // Gives the object a rotation tween from its current local angles to `toEulerDegrees`.
  static TweenRotation* Begin(GameObject& object, float duration, const Vector3& toEulerDegrees);

 protected:
  void Sample(float curvedFactor) override;
};

}  // namespace engine
