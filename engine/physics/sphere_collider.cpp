/*
 * Describes the collider as a sphere of its current radius, unscaled.
 */
#include "engine/physics/sphere_collider.hpp"

namespace engine {

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius;
  return s;
}

}  // namespace engine
