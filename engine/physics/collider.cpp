/*
 * Enters a collider in the physics world while it is enabled and finds the body it belongs to.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/physics_lookup.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

void Collider::OnEnable() { PhysicsWorld::Current().impl().AddCollider(*this); }

void Collider::OnDisable() {
  // There may be no world to leave, so this tests for one first.
  if (PhysicsWorld* world = ExistingPhysicsWorld()) world->impl().RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // A record that is not dirty already holds the answer, and a null body there means static.
  if (const physics_internal::ColliderRecord* r = *record_; r && !r->dirty)
    return r->body ? r->body->component : nullptr;
  if (shape().kind == ColliderShape::Kind::Heightfield) return nullptr;  // always static scenery
  // Not resolved yet: the nearest enabled body on this object or above.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (Rigidbody* rb : o->GetComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

}  // namespace engine
