/*
 * Eases a camera's own transform toward a pose derived from the followed and aimed-at objects.
 * Enabling lists the camera under a new, higher activation number and disabling takes it off the
 * shared list. The first update places it outright through SnapToTarget; later ones blend, at most
 * once per frame.
 */
#include "engine/vehicles/virtual_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"

namespace engine {
namespace {
std::vector<VirtualCamera*> g_live;
std::uint64_t g_nextActivation = 1;

// Share of the remaining gap to close this step, independent of frame rate: dt equal to damping
// gives 1 - e^-3, about 0.95.
float Approach(float damping, float dt) { return damping <= 0 ? 1.0f : 1.0f - std::exp(-dt / damping * 3.0f); }

Quaternion YawOnly(const Quaternion& q) {
  Vector3 f = q * vec3::forward;
  f.y = 0;
  // Looking straight up or down leaves no horizontal heading to normalise, so identity stands in.
  return glm::length(f) < 1e-4f ? QuaternionIdentity() : LookRotation(f);
}
}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Live() { return g_live; }

void VirtualCamera::OnEnable() {
  activationOrder_ = g_nextActivation++;
  g_live.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(g_live, this); }

void VirtualCamera::LateUpdate() { UpdateCamera(Time::deltaTime); }

Vector3 VirtualCamera::WantedPosition() const {
  if (!Follow) return transform().position();
  return Follow->transform.position() + YawOnly(Follow->transform.rotation()) * followOffset;
}

void VirtualCamera::UpdateCamera(float dt) {
  if (updatedFrame_ == Time::frameCount) return;
  updatedFrame_ = Time::frameCount;
  if (!placed_) {
    SnapToTarget();
    return;
  }
  Transform& t = transform();
  t.SetPosition(glm::mix(t.position(), WantedPosition(), Approach(positionDamping, dt)));
  if (LookAt) {
    // Aims from the position just set, not the one before the move.
    const Quaternion aim = LookRotation(LookAt->transform.position() + lookAtOffset - t.position());
    t.SetRotation(glm::slerp(t.rotation(), aim, Approach(aimDamping, dt)));
  }
}

void VirtualCamera::SnapToTarget() {
  placed_ = true;
  Transform& t = transform();
  t.SetPosition(WantedPosition());
  if (LookAt) t.SetRotation(LookRotation(LookAt->transform.position() + lookAtOffset - t.position()));
}

}  // namespace engine
