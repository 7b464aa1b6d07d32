/*
 * Moves the camera towards its offset point, then turns it from the position just reached, so the
 * aim matches where it stands.
 */
#include "engine/vehicles/follow_camera.hpp"

#include <cmath>

#include "engine/core/time.hpp"

namespace engine {

void FollowCamera::LateUpdate() {
  if (!target) return;
  const float dt = Time::deltaTime;
  const Transform& t = target->transform;
  Transform& self = transform();
  const Vector3 wanted = t.position() + t.rotation() * offset;
  // At moveSpeed 3 and dt 0.02 this closes 1 - exp(-0.06), about 6 % of the gap.
  self.SetPosition(glm::mix(self.position(), wanted, 1.0f - std::exp(-moveSpeed * dt)));
  const Vector3 up = followRoll ? t.up() : vec3::up;
  const Quaternion aim = LookRotation(t.position() + t.rotation() * lookOffset - self.position(), up);
  self.SetRotation(glm::slerp(self.rotation(), aim, 1.0f - std::exp(-turnSpeed * dt)));
}

}  // namespace engine
