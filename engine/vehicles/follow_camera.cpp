/*
 * Holds a camera at an offset from its target, in a frame that turns with the target's heading and
 * a share of its pitch. Each update eases the frame and offset, shortens the line of sight at
 * obstacles, then aims from the place it reached.
 */
#include "engine/vehicles/follow_camera.hpp"

#include <cmath>

#include "engine/core/time.hpp"

namespace engine {
namespace {
float Follow(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }
}  // namespace

Quaternion FollowCamera::WantedFrame(const Transform& t) {
  const Vector3 nose = t.forward();
  const float flat = std::sqrt(nose.x * nose.x + nose.z * nose.z);
  // Pointing straight up or down the nose has no heading: keep the last one.
  if (flat > 0.2f) heading_ = glm::degrees(std::atan2(nose.x, nose.z));
  const float pitch = Clamp(-glm::degrees(std::atan2(nose.y, flat)) * pitchShare, -maxFramePitch, maxFramePitch);
  Quaternion frame = EulerToQuaternion({pitch, heading_, 0});
  // Same forward direction, but with the target's up, so the camera banks with it.
  if (followRoll) frame = LookRotation(frame * vec3::forward, t.up());
  return frame;
}

void FollowCamera::LateUpdate() {
  if (!target) return;
  const float dt = Time::deltaTime;
  const Transform& t = target->transform;
  Transform& self = transform();
  const Quaternion wanted = WantedFrame(t);
  if (!placed_) {
    frame_ = wanted;
    place_ = offset;
    clearance_.Reset();
    placed_ = true;
  }
  // Frame and offset are smoothed, not the world position, so a fast target does not outrun the
  // camera.
  frame_ = glm::slerp(frame_, wanted, Follow(turnSpeed, dt));
  place_ = glm::mix(place_, offset, Follow(moveSpeed, dt));

  const Vector3 pivot = t.position() + frame_ * lookOffset;
  const Vector3 spot = t.position() + frame_ * place_;
  const Vector3 line = spot - pivot;
  const float length = glm::length(line);
  const float sight = clearance_.Ease(ClearDistance(pivot, spot, target.get()), dt);
  self.SetPosition(length > 1e-3f ? pivot + line * (sight / length) : spot);

  Vector3 look = pivot + frame_ * (vec3::forward * lookAhead) - self.position();
  const float flat = std::sqrt(look.x * look.x + look.z * look.z);
  if (flat > 1e-3f) {
    // Caps the slope of the view: at 45 degrees and 6 m of flat distance, look.y stays within 6
    // either way.
    const float limit = std::tan(glm::radians(maxViewPitch)) * flat;
    look.y = Clamp(look.y, -limit, limit);
  }
  const Vector3 up = followRoll ? frame_ * vec3::up : vec3::up;
  self.SetRotation(LookRotation(look, up));
}

}  // namespace engine
