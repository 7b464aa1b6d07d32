/*
 * Each late update steps the live virtual cameras, picks one and copies its pose and field of view
 * to this object. A changed choice stores the present pose and starts a countdown, and the blend
 * then runs from that fixed start to the chosen camera, which may itself keep moving. With no live
 * camera nothing is written.
 */
#include "engine/vehicles/camera_brain.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/media/camera.hpp"
#include "engine/vehicles/virtual_camera.hpp"

namespace engine {

VirtualCamera* CameraBrain::Choose() {
  VirtualCamera* best = nullptr;
  // Equal priorities go to the higher activation order, whatever the list's order.
  for (VirtualCamera* v : VirtualCamera::Live())
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationOrder() > best->activationOrder()))
      best = v;
  return best;
}

void CameraBrain::LateUpdate() {
  const float dt = Time::deltaTime;
  for (VirtualCamera* v : VirtualCamera::Live()) v->UpdateCamera(dt);
  VirtualCamera* chosen = Choose();
  if (!chosen) return;
  Transform& t = transform();
  if (chosen != active_.get()) {
    // The first camera is taken as it is; later changes blend from where the camera stands.
    blendLeft_ = active_ && blendTime > 0 ? blendTime : 0;
    blendFromPosition_ = t.position();
    blendFromRotation_ = t.rotation();
    if (const Camera* lens = GetComponent<Camera>()) blendFromFieldOfView_ = lens->fieldOfView;
    active_ = chosen;
  }
  const Transform& target = chosen->transform();
  Camera* lens = GetComponent<Camera>();
  if (blendLeft_ > 0) {
    blendLeft_ = std::max(0.0f, blendLeft_ - dt);
    // With blendTime 1 and 0.25 s left, u is 0.75 and s is 0.5625 * 1.5, about 0.84.
    const float u = 1.0f - blendLeft_ / blendTime;
    const float s = u * u * (3 - 2 * u);  // ease in and out
    t.SetPosition(glm::mix(blendFromPosition_, target.position(), s));
    t.SetRotation(glm::slerp(blendFromRotation_, target.rotation(), s));
    if (lens) lens->fieldOfView = Lerp(blendFromFieldOfView_, chosen->fieldOfView, s);
  } else {
    t.SetPosition(target.position());
    t.SetRotation(target.rotation());
    if (lens) lens->fieldOfView = chosen->fieldOfView;
  }
}

}  // namespace engine
