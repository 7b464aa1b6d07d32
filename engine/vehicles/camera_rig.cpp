#include "engine/vehicles/camera_rig.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/media/camera.hpp"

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

void CameraRig::Shake(float strength) {
  strength = Clamp01(strength);
  if (strength <= shaking()) return;
  shakeStrength_ = strength;
  shakeLeft_ = shakeTime;
}

void CameraRig::LateUpdate() {
  if (!target) return;
  const float dt = Time::deltaTime;
  const Transform& t = target->transform;
  if (!placed_) {
    heading_ = Yaw(t);
    offset_ = Around(heading_, distance, height);
    lastTarget_ = t.position();
    speed_ = 0;
    clearance_.Reset();
    transform().SetPosition(t.position() + offset_);
    placed_ = true;
  }
  if (dt > 0) {
    // Speed from the target's motion, so any moving object can be chased; a jump (a reset, a
    // teleport) does not count as speed.
    const float moved = glm::length(t.position() - lastTarget_) / dt;
    if (moved < 150) speed_ += (moved - speed_) * Approach(0.3f, dt);
  }
  lastTarget_ = t.position();
  if (mode_ == Mode::Cinematic) {
    Orbit(dt, t);
    transform().LookAt(t.position() + Vector3(0, lookHeight, 0));
  } else {
    Chase(dt, t);
  }
  ApplyShake(dt);
}

void CameraRig::Chase(float dt, const Transform& t) {
  heading_ += DeltaAngle(heading_, Yaw(t)) * Approach(headingDamping, dt);
  const Vector3 wantedOffset = Around(heading_, distance + speed_ * speedDropBack, height + speed_ * speedRise);
  // Smoothed in the target's frame: a fast car is not left behind, only its turns are eased.
  offset_ = glm::mix(offset_, wantedOffset, Approach(positionDamping, dt));
  const Vector3 framed = t.position() + Vector3(0, lookHeight, 0);
  const Vector3 wanted = t.position() + offset_;
  const float clear = ClearDistance(framed, wanted, target.get());
  const float sight = clearance_.Ease(clear, dt);
  const Vector3 toWanted = wanted - framed;
  const float length = glm::length(toWanted);
  Vector3 place = length > 1e-3f ? framed + toWanted * (sight / length) : wanted;
  // Pulled in, it keeps its height: looking down over the car rather than into its back. Trunks,
  // walls and the ground keep it in front of them when it rises; a roof overhead stops it.
  if (wanted.y > place.y) place.y += ClearDistance(place, {place.x, wanted.y, place.z}, target.get(), 0.4f, 0);
  transform().SetPosition(place);
  AimAtFramed(framed);
}

void CameraRig::AimAtFramed(const Vector3& framed) {
  const Vector3 to = framed - transform().position();
  const float flat = std::sqrt(to.x * to.x + to.z * to.z);
  if (flat < 1e-3f) {
    transform().LookAt(framed);
    return;
  }
  const Camera* lens = GetComponent<Camera>();
  const float halfView = glm::radians((lens ? lens->fieldOfView : 60.0f) * 0.5f);
  // Aiming this much above the framed point puts it at `framing` of the picture's height.
  const float below = std::atan((framing - 0.5f) * 2 * std::tan(halfView));
  const float down = std::atan2(-to.y, flat) - below;
  const Vector3 across = to / flat;
  transform().SetRotation(LookRotation({across.x * std::cos(down), -std::sin(down), across.z * std::cos(down)}));
}

void CameraRig::Orbit(float dt, const Transform& t) {
  orbitAngle_ += cinematicTurnRate * dt;
  const Vector3 wanted = t.position() + Around(orbitAngle_, cinematicRadius, cinematicHeight);
  transform().SetPosition(glm::mix(transform().position(), wanted, Approach(positionDamping, dt)));
}

void CameraRig::ApplyShake(float dt) {
  if (shakeLeft_ <= 0) return;
  const float amount = shaking() * shakeAmplitude;
  shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
  // Two unrelated wobbles (no random numbers: a replay shakes the same way).
  const float s = shakeLeft_ * 40.0f;
  const Vector3 jolt =
      transform().right() * (std::sin(s * 1.3f) * amount) + transform().up() * (std::sin(s + 1.7f) * amount);
  transform().SetPosition(transform().position() + jolt);
}

}  // namespace engine
