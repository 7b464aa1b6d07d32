#pragma once
// A collider from a mesh: the convex hull of `vertices` (local points) when there are any;
// otherwise the shape of the object's MeshRenderer: the hull of its custom mesh, or of its
// primitive (box, sphere, capsule, a hull for the cylinder and the ramp, a thin slab for the
// plane); otherwise a box of `size`. Terrain wants a TerrainCollider instead. Hollow shapes
// are closed by the hull; scenery that needs them is built from several colliders.
#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

class MeshCollider : public Collider {
 public:
  std::vector<Vector3> vertices;
  Vector3 size{1, 1, 1};
  ColliderShape shape() const override;

  // Hull points of a box and a wedge rising from the back (-z, height 0) to the front (+z).
  static std::vector<Vector3> BoxPoints(const Vector3& size);
  static std::vector<Vector3> RampPoints(const Vector3& size);
  static std::vector<Vector3> CylinderPoints(float radius, float height, int segments = 16);
};

}  // namespace engine
