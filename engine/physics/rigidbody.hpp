#pragma once
// A simulated body. Colliders on its object and on child objects (up to the next Rigidbody
// below) are its shape. Units: metres, kilograms, seconds; angular values in radians.
//
// The body and its Transform stay in step both ways: after each physics step the body's pose is
// written to the Transform; before each step a kinematic body takes its pose from the Transform,
// and a dynamic body whose Transform was moved from outside (a teleport, a re-parenting) jumps
// there at once and wakes up, keeping its velocity.
//
// Public fields are read at the next physics step, so they may be set at any time.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/reset_on_copy.hpp"

namespace engine {

namespace physics_internal {
struct BodyRecord;
class WorldImpl;
}  // namespace physics_internal

enum class ForceMode {
  Force,           // newtons, spread over the next step
  Acceleration,    // m/s^2, spread over the next step, whatever the mass
  Impulse,         // N s, at once
  VelocityChange,  // m/s, at once, whatever the mass
};

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;          // linear damping per second
  float angularDrag = 0.05f;  // angular damping per second
  bool useGravity = true;
  bool isKinematic = false;  // moved only through its Transform; pushes dynamic bodies
  bool freezeRotation = false;
  // Centre of mass relative to the object's origin, in the object's rotated frame (metres).
  Vector3 centerOfMass{0, 0, 0};

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& w);
  // Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;
  Vector3 worldCenterOfMass() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);

  // Moves the body through its Transform (seen by the next step).
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics_internal::WorldImpl;
  // Pending while the body is not (yet) in the world.
  struct Pending {
    Vector3 velocity{0, 0, 0};
    Vector3 angularVelocity{0, 0, 0};
  };
  ResetOnCopy<physics_internal::BodyRecord*> record_;
  Pending pending_;
};

}  // namespace engine
