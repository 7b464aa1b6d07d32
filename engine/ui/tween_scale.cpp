/*
 * Blends the local scale from the one Begin captures, each step arriving through Sample.
 */
#include "engine/ui/tween_scale.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Vector3 TweenScale::value() const { return transform().localScale(); }

void TweenScale::SetValue(const Vector3& v) { transform().SetLocalScale(v); }

// A factor beyond 1 passes the end: from 1 to 3, 1.2 gives 3.4.
void TweenScale::Sample(float t) { SetValue(from + (to - from) * t); }

TweenScale* TweenScale::Begin(GameObject& object, float duration, const Vector3& toScale) {
  TweenScale* tween = object.GetComponent<TweenScale>();
  if (!tween) tween = object.AddComponent<TweenScale>();
  tween->from = tween->value();
  tween->to = toScale;
  tween->Restart(duration);
  return tween;
}

}  // namespace engine
