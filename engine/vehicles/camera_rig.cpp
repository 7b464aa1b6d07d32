/*
 * Late in each frame this moves the object towards a point on a circle around the target, then
 * aims it just above the target's origin. The circle's angle is the target's smoothed yaw when
 * chasing, or a steadily advancing angle in cinematic mode. After SetTarget the next update places
 * the camera directly instead of gliding there.
 */
#include "engine/vehicles/camera_rig.hpp"

#include <cmath>

#include "engine/core/time.hpp"

namespace engine {
namespace {
// Share of the gap to close this frame: after `damping` seconds 1 - exp(-3), about 95 %, is
// closed. Zero or less snaps at once.
float Approach(float damping, float dt) { return damping <= 0 ? 1.0f : 1.0f - std::exp(-dt / damping * 3.0f); }

float Yaw(const Transform& t) {
  const Vector3 f = t.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

Vector3 Around(float yawDegrees, float back, float up) {
  const float a = glm::radians(yawDegrees);
  return {-std::sin(a) * back, up, -std::cos(a) * back};
}
}  // namespace

void CameraRig::SetTarget(GameObject* newTarget) {
  target = newTarget;
  placed_ = false;
}

void CameraRig::SetCinematic(bool on) {
  const Mode next = on ? Mode::Cinematic : Mode::Chase;
  // A repeated call must not restart the orbit angle.
  if (next == mode_) return;
  mode_ = next;
  if (on && target) {
    // Start circling from where the camera stands.
    const Vector3 d = transform().position() - target->transform.position();
    // Inverts Around, whose offset is minus sine and minus cosine, hence both signs.
    orbitAngle_ = glm::degrees(std::atan2(-d.x, -d.z));
  }
}

void CameraRig::LateUpdate() {
  if (!target) return;
  const float dt = Time::deltaTime;
  const Transform& t = target->transform;
  if (!placed_) {
    heading_ = Yaw(t);
    transform().SetPosition(t.position() + Around(heading_, distance, height));
    placed_ = true;
  }
  if (mode_ == Mode::Cinematic) {
    Orbit(dt, t);
  } else {
    Chase(dt, t);
  }
  transform().LookAt(t.position() + Vector3(0, lookHeight, 0));
}

void CameraRig::Chase(float dt, const Transform& t) {
  heading_ += DeltaAngle(heading_, Yaw(t)) * Approach(headingDamping, dt);
  const Vector3 wanted = t.position() + Around(heading_, distance, height);
  transform().SetPosition(glm::mix(transform().position(), wanted, Approach(positionDamping, dt)));
}

void CameraRig::Orbit(float dt, const Transform& t) {
  orbitAngle_ += cinematicTurnRate * dt;
  const Vector3 wanted = t.position() + Around(orbitAngle_, cinematicRadius, cinematicHeight);
  transform().SetPosition(glm::mix(transform().position(), wanted, Approach(positionDamping, dt)));
}

}  // namespace engine
