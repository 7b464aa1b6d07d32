#pragma once
// A box of `size` (full extents) around `center`.
#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};
  ColliderShape shape() const override;
};

}  // namespace engine
