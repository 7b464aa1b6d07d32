#pragma once
// Keeping a chase camera's line of sight: how far from its target a camera may stand along a
// line before something solid (a tree, a wall, a house, the ground) comes between them.
#include "engine/core/math.hpp"

namespace engine {

class GameObject;

// The distance from `from` towards `wanted`, at most the distance between them, at which a camera
// still sees `from`: `margin` short of the first solid collider on the way that belongs neither
// to `ignore` (the target and its children) nor to a moving body (other cars pass through the
// view, they do not push the camera), never below `nearest`. Triggers are not solid.
float ClearDistance(const Vector3& from, const Vector3& wanted, const GameObject* ignore, float margin = 0.4f,
                    float nearest = 1.0f);

// Eases a pulled-in distance: in quickly (the view must not stay blocked), out slowly (no
// popping when a trunk passes). Times in seconds to close most of the gap.
class ClearanceEasing {
 public:
  float inTime = 0.1f;
  float outTime = 0.8f;
  float outSpeed = 6.0f;  // m/s at most going out

  // Moves towards `clear` over `dt`; the first call takes it as it is.
  float Ease(float clear, float dt);
  void Reset() { started_ = false; }
  float value() const { return value_; }

 private:
  float value_ = 0;
  bool started_ = false;
};

}  // namespace engine
