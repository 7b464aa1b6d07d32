#pragma once
// A capsule along `direction` (0 x, 1 y, 2 z): `height` end to end, caps included.
#include "engine/physics/collider.hpp"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  ColliderShape shape() const override;
};

}  // namespace engine
