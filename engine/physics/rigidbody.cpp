/*
 * Reads and writes go to the Bullet body when the record has one and otherwise to pending_, so
 * velocities can be set before the body is built. Continuous forces and torques are summed in the
 * record, while impulses and velocity changes alter the Bullet body at once and wake it. OnEnable
 * and OnDisable add the component to the world and take it out again.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/physics_lookup.hpp"

namespace engine {

using physics_internal::BodyRecord;
using physics_internal::FromBt;
using physics_internal::ToBt;

namespace {

// Null both without a record and when the record has no Bullet body, so callers need a single
// test.
btRigidBody* Live(BodyRecord* r) { return r ? r->body.get() : nullptr; }

// World inertia tensor times a vector: torque for an angular acceleration.
btVector3 InertiaTimes(const btRigidBody& body, const btVector3& w) {
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  // Vector times matrix multiplies by the transpose, which for a rotation is the inverse. In body
  // axes the inertia is diagonal, so a product per component is enough before turning back.
  const btVector3 local = w * basis;  // into body axes
  return basis * (local * body.getLocalInertia());
}

}  // namespace

void Rigidbody::OnEnable() { PhysicsWorld::Current().impl().AddBody(*this); }

void Rigidbody::OnDisable() {
  // Looks the world up without installing it, so disabling during teardown does not create a new
  // one.
  if (PhysicsWorld* world = ExistingPhysicsWorld()) world->impl().RemoveBody(*this);
}

Vector3 Rigidbody::velocity() const {
  if (const btRigidBody* b = Live(*record_)) return FromBt(b->getLinearVelocity());
  return pending_.velocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  if (btRigidBody* b = Live(*record_)) {
    b->setLinearVelocity(ToBt(v));
    // A zero velocity leaves a sleeping body asleep; it has nothing to move for.
    if (!v.x && !v.y && !v.z) return;
    b->activate(true);
  } else {
    pending_.velocity = v;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (const btRigidBody* b = Live(*record_)) return FromBt(b->getAngularVelocity());
  return pending_.angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (btRigidBody* b = Live(*record_)) {
    b->setAngularVelocity(ToBt(w));
    if (!w.x && !w.y && !w.z) return;
    b->activate(true);
  } else {
    pending_.angularVelocity = w;
  }
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (const btRigidBody* b = Live(*record_)) return FromBt(b->getCenterOfMassPosition());
  return transform().position() + transform().rotation() * centerOfMass;
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Turning at 2 rad/s about y, a point 3 m along x from the centre of mass gains cross((0,2,0),
  // (3,0,0)) = (0,0,-6) m/s on top of the linear velocity.
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (isKinematic) return;
  BodyRecord* r = *record_;
  btRigidBody* b = Live(r);
  // A zero or negative mass counts as one gram, which keeps the division below finite.
  const float m = mass > 0 ? mass : 1e-3f;
  switch (mode) {
    case ForceMode::Force:
      if (r) r->pendingForce += ToBt(force);
      break;
    case ForceMode::Acceleration:
      // Stored as a force: 3 m/s^2 on 2 kg adds 6 N.
      if (r) r->pendingForce += ToBt(force * m);
      break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      // An impulse of 10 N s on 5 kg changes the velocity by 2 m/s; a velocity change is used as
      // given.
      const Vector3 dv = mode == ForceMode::Impulse ? force / m : force;
      if (b) {
        b->setLinearVelocity(b->getLinearVelocity() + ToBt(dv));
        b->activate(true);
      } else {
        pending_.velocity += dv;
      }
      break;
    }
  }
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
  AddForce(transform().rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  AddForce(force, mode);
  // A force whose line passes through the centre of mass is parallel to this arm, so the cross
  // product is zero and no turn is added.
  const Vector3 arm = worldPoint - worldCenterOfMass();
  AddTorque(glm::cross(arm, force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (isKinematic || freezeRotation) return;
  BodyRecord* r = *record_;
  btRigidBody* b = Live(r);
  switch (mode) {
    case ForceMode::Force:
      if (r) r->pendingTorque += ToBt(torque);
      break;
    case ForceMode::Acceleration:
      // The inertia comes from the built body, so a record alone is not enough. Live took b from
      // r, so r is not null here.
      if (b) r->pendingTorque += InertiaTimes(*b, ToBt(torque));
      break;
    case ForceMode::Impulse:
      if (b) {
        b->applyTorqueImpulse(ToBt(torque));
        b->activate(true);
      }
      break;
    case ForceMode::VelocityChange:
      if (b) {
        b->setAngularVelocity(b->getAngularVelocity() + ToBt(torque));
        b->activate(true);
      } else {
        pending_.angularVelocity += torque;
      }
      break;
  }
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
  AddTorque(transform().rotation() * localTorque, mode);
}

void Rigidbody::MovePosition(const Vector3& position) { transform().SetPosition(position); }
void Rigidbody::MoveRotation(const Quaternion& rotation) { transform().SetRotation(rotation); }

bool Rigidbody::IsSleeping() const {
  const btRigidBody* b = Live(*record_);
  return b && !b->isActive();
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = Live(*record_)) b->activate(true);
}

void Rigidbody::Sleep() {
  btRigidBody* b = Live(*record_);
  // A WheelSet sets neverSleep on attaching, and from then on this call does nothing for the body.
  if (!b || isKinematic || (*record_)->neverSleep) return;
  // Cleared first, so the body does not resume its old motion when it is woken.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
