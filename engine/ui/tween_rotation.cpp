/*
 * Blends the three local Euler angles separately, from the pose that Begin captures to the angles
 * it is given.
 */
#include "engine/ui/tween_rotation.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Vector3 TweenRotation::value() const { return transform().localEulerAngles(); }

void TweenRotation::SetValue(const Vector3& e) { transform().SetLocalEulerAngles(e); }

// No shorter way round is sought: from 350 to 10, the half-way angle is 180.
void TweenRotation::Sample(float t) { SetValue(from + (to - from) * t); }

TweenRotation* TweenRotation::Begin(GameObject& object, float duration, const Vector3& toEulerDegrees) {
  TweenRotation* tween = object.GetComponent<TweenRotation>();
  if (!tween) tween = object.AddComponent<TweenRotation>();
  tween->from = tween->value();
  tween->to = toEulerDegrees;
  tween->Restart(duration);
  return tween;
}

}  // namespace engine
