#pragma once
// A sphere of `radius` around `center`; a non-uniform scale uses its largest axis.
#include "engine/physics/collider.hpp"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ColliderShape shape() const override;
};

}  // namespace engine
