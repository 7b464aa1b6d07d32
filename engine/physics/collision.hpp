#pragma once
// What a collision callback receives. Values are seen from the receiving side: `collider`,
// `gameObject` and `rigidbody` are the other party, normals point from the other party toward
// the receiver, and relativeVelocity is the other party's velocity minus the receiver's at the
// contact, as they were before the step in which they touched (m/s).
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
  float separation = 0;  // negative while the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;  // nullptr when the other collider is static
  Vector3 relativeVelocity{0, 0, 0};
  Vector3 impulse{0, 0, 0};            // total impulse the solver applied in the step (N s), toward the receiver
  std::vector<ContactPoint> contacts;  // empty for the exit that follows a deactivation

  int contactCount() const { return static_cast<int>(contacts.size()); }
  Transform& transform() const;
};

}  // namespace engine
