#include "engine/physics/mesh_collider.hpp"

#include <cmath>
#include <numbers>

namespace engine {

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  if (vertices.empty()) {
    s.kind = ColliderShape::Kind::Box;
    s.size = size;
  } else {
    s.kind = ColliderShape::Kind::ConvexHull;
    s.points = &vertices;
  }
  return s;
}

std::vector<Vector3> MeshCollider::BoxPoints(const Vector3& size) {
  const Vector3 h = size * 0.5f;
  std::vector<Vector3> points;
  for (int i = 0; i < 8; ++i)
    points.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
  return points;
}

std::vector<Vector3> MeshCollider::RampPoints(const Vector3& size) {
  const Vector3 h = size * 0.5f;
  return {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, h.z},
          {h.x, -h.y, h.z},   {-h.x, h.y, h.z},  {h.x, h.y, h.z}};
}

std::vector<Vector3> MeshCollider::CylinderPoints(float radius, float height, int segments) {
  std::vector<Vector3> points;
  for (int i = 0; i < segments; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const float x = radius * std::cos(a), z = radius * std::sin(a);
    points.push_back({x, -height * 0.5f, z});
    points.push_back({x, height * 0.5f, z});
  }
  return points;
}

}  // namespace engine
