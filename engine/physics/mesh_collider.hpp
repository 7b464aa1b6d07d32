#pragma once
// A collider from a render mesh: the convex hull of `vertices` (local points), or, while there
// are none, the box of `size` around `center` (a render primitive's bounds). Hollow shapes are
// closed by the hull; scenery that needs them is built from several colliders.
#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

class MeshCollider : public Collider {
 public:
  std::vector<Vector3> vertices;
  Vector3 size{1, 1, 1};
  ColliderShape shape() const override;

  // Hull points of common render primitives, unit sized, centred on the origin.
  static std::vector<Vector3> BoxPoints(const Vector3& size);
  // A wedge rising from the back (-z, height 0) to the front (+z, full height).
  static std::vector<Vector3> RampPoints(const Vector3& size);
  static std::vector<Vector3> CylinderPoints(float radius, float height, int segments = 16);
};

}  // namespace engine
