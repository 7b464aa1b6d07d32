/*
 * Copies radius, height and axis into a ColliderShape, leaving other fields default.
 */
#include "engine/physics/capsule_collider.hpp"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

}  // namespace engine
