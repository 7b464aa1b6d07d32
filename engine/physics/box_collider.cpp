/*
 * Packs the box's size into a ColliderShape, leaving other fields default.
 */
#include "engine/physics/box_collider.hpp"

namespace engine {

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  return s;
}

}  // namespace engine
