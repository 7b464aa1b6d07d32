#pragma once
// Moves an object from `from` to `to` (local position unless worldSpace).
#include "engine/core/math.hpp"
#include "engine/ui/tweener.hpp"

namespace engine {

class TweenPosition : public Tweener {
 public:
  Vector3 from{0, 0, 0};
  Vector3 to{0, 0, 0};
  bool worldSpace = false;

  Vector3 value() const;
  void SetValue(const Vector3& v);

  // Gives the object a position tween (reusing the one it has) from where it is now to
  // `toLocalPosition` over `duration` seconds, playing forward from the start.
  static TweenPosition* Begin(GameObject& object, float duration, const Vector3& toLocalPosition);

 protected:
  void Sample(float curvedFactor) override;
};

}  // namespace engine
