/*
 * Blends a position in a straight line; Begin reuses or adds the tween, and the shared clock then
 * comes back through Sample to write the transform.
 */
#include "engine/ui/tween_position.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Vector3 TweenPosition::value() const { return worldSpace ? transform().position() : transform().localPosition(); }

void TweenPosition::SetValue(const Vector3& v) {
  if (worldSpace)
    transform().SetPosition(v);
  else
    transform().SetLocalPosition(v);
}

void TweenPosition::Sample(float t) { SetValue(from + (to - from) * t); }

TweenPosition* TweenPosition::Begin(GameObject& object, float duration, const Vector3& toLocalPosition) {
  TweenPosition* tween = object.GetComponent<TweenPosition>();
  if (!tween) tween = object.AddComponent<TweenPosition>();
  // Must precede value(), which would otherwise read a world position as the local start.
  tween->worldSpace = false;
  tween->from = tween->value();
  tween->to = toLocalPosition;
  tween->Restart(duration);
  return tween;
}

}  // namespace engine
