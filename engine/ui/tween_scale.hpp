#pragma once
// Scales an object's local scale from `from` to `to`.
#include "engine/core/math.hpp"
#include "engine/ui/tweener.hpp"

namespace engine {

class TweenScale : public Tweener {
 public:
  Vector3 from{1, 1, 1};
  Vector3 to{1, 1, 1};

  Vector3 value() const;
  void SetValue(const Vector3& v);

  // Gives the object a scale tween from its current local scale to `toScale`.
  static TweenScale* Begin(GameObject& object, float duration, const Vector3& toScale);

 protected:
  void Sample(float curvedFactor) override;
};

}  // namespace engine
