#pragma once
// Ray-cast wheels on a Rigidbody, for the vehicles: physics' one door to them, so that Bullet and
// the physics world's insides stay inside engine/physics.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Rigidbody;

struct WheelSetup {
  Vector3 connection{0, 0, 0};  // top of the suspension, in the object's frame
  float radius = 0.36f;
  float restLength = 0.3f;
  float maxTravel = 0.3f;       // how far the suspension compresses (m)
  float stiffness = 30.0f;      // per unit of body mass: (m/s^2) per metre of compression
  float compression = 3.0f;     // damping per unit of body mass while compressing
  float relaxation = 3.5f;      // and while extending
  float grip = 1.4f;            // friction slip
  float rollInfluence = 0.15f;  // 1 = real roll moment, 0 = none
  bool front = false;
};

class WheelSet {
 public:
  WheelSet();
  ~WheelSet();
  WheelSet(const WheelSet&) = delete;
  WheelSet& operator=(const WheelSet&) = delete;

  // Puts the wheels on the body (building it first if needed); false while it has none.
  // `beforeStep` runs before each physics step, after every FixedUpdate: the last word on the
  // body's forces.
  bool Attach(Rigidbody& body, const std::vector<WheelSetup>& wheels, std::function<void(float)> beforeStep);
  void Detach();
  bool attached() const;
  // A car's body (while the set is attached): a blow from the front, back or side (a wall,
  // another car) lands at the height of its centre of mass, where bumpers meet, not where the
  // hull touches, so that it shoves and spins the car without levering it over. A blow from
  // above or below (the ground, a car on the roof) is left as it is. Off when attached.
  void SetBumpers(bool on);
  int count() const;

  void SetDrive(int wheel, float engineForce, float brakeImpulse);
  void SetSteering(int wheel, float radians);
  void SetGrip(int wheel, float grip);

  bool Grounded(int wheel) const;
  Vector3 ContactPoint(int wheel) const;
  Vector3 ContactNormal(int wheel) const;
  float SuspensionLength(int wheel) const;
  float Skid(int wheel) const;  // 1 = rolling, toward 0 = sliding
  // The wheel's world pose (turned by steering and rolling), for its model: one transform
  // update for both halves.
  void WheelPose(int wheel, Vector3& position, Quaternion& rotation) const;
  // The same pose in the body's own frame (axes of the body, origin at its centre of mass).
  void WheelPoseOnBody(int wheel, Vector3& position, Quaternion& rotation) const;

 private:
  struct Impl;  // Bullet's raycast vehicle on the world's body
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
