/*
 * Chooses the collision shape of a mesh collider and generates corner points for simple hulls.
 * Hull shapes point at a vertex list instead of copying it, so the list has to outlive the shape.
 * Here the lists belong to the collider, to a renderer's custom mesh or to function statics.
 */
#include "engine/physics/mesh_collider.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/media/mesh_renderer.hpp"

namespace engine {
namespace {

ColliderShape Box(const Vector3& size) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  return s;
}

// Stores the address of `points`; a temporary passed here would leave the shape with a dangling
// pointer.
ColliderShape Hull(const std::vector<Vector3>& points) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::ConvexHull;
  s.points = &points;
  return s;
}

// The primitives fit the unit cube around the origin (see primitive_mesh.hpp).
ColliderShape FromPrimitive(PrimitiveMesh mesh) {
  // Static because the returned shapes point into these lists; they are built on the first call
  // and then shared.
  static const std::vector<Vector3> cylinder = MeshCollider::CylinderPoints(0.5f, 1.0f);
  static const std::vector<Vector3> ramp = MeshCollider::RampPoints({1, 1, 1});
  ColliderShape s;
  switch (mesh) {
    case PrimitiveMesh::Box: return Box({1, 1, 1});
    case PrimitiveMesh::Plane: return Box({1, 0.02f, 1});
    case PrimitiveMesh::Sphere:
      s.kind = ColliderShape::Kind::Sphere;
      s.radius = 0.5f;
      return s;
    case PrimitiveMesh::Capsule:
      s.kind = ColliderShape::Kind::Capsule;
      s.radius = 0.25f;
      s.height = 1.0f;
      return s;
    case PrimitiveMesh::Cylinder: return Hull(cylinder);
    case PrimitiveMesh::Ramp: return Hull(ramp);
  }
  // Reached only by a value that no case lists.
  return Box({1, 1, 1});
}

}  // namespace

ColliderShape MeshCollider::shape() const {
  if (!vertices.empty()) return Hull(vertices);
  if (const auto* renderer = GetComponent<MeshRenderer>()) {
    if (renderer->customMesh && !renderer->customMesh->vertices.empty()) return Hull(renderer->customMesh->vertices);
    return FromPrimitive(renderer->mesh);
  }
  return Box(size);
}

std::vector<Vector3> MeshCollider::BoxPoints(const Vector3& size) {
  const Vector3 h = size * 0.5f;
  std::vector<Vector3> points;
  // Each bit of i picks the sign of one axis: i = 5 (binary 101) gives +x, -y, +z.
  for (int i = 0; i < 8; ++i) points.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
  return points;
}

std::vector<Vector3> MeshCollider::RampPoints(const Vector3& size) {
  const Vector3 h = size * 0.5f;
  // Four bottom corners, then the two ends of the top edge at +z.
  return {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, h.z},
          {h.x, -h.y, h.z},   {-h.x, h.y, h.z},  {h.x, h.y, h.z}};
}

std::vector<Vector3> MeshCollider::CylinderPoints(float radius, float height, int segments) {
  std::vector<Vector3> points;
  for (int i = 0; i < segments; ++i) {
    // i stops short of `segments`, so the first angle is not repeated at a full turn. With 16
    // segments the step is 22.5 degrees and the result has 32 points; zero or fewer segments give
    // an empty list.
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const float x = radius * std::cos(a), z = radius * std::sin(a);
    points.push_back({x, -height * 0.5f, z});
    points.push_back({x, height * 0.5f, z});
  }
  return points;
}

}  // namespace engine
