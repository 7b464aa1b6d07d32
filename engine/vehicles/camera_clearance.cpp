/*
 * Finds how far from a point a camera can stand before something solid blocks the view, and eases
 * that distance over time. Triggers, the ignored object with its children, and moving bodies do
 * not block. The easing keeps its last value between calls.
 */
#include "engine/vehicles/camera_clearance.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {
namespace {

bool Within(const Transform* t, const GameObject* root) {
  for (; t; t = t->parent())
    if (&t->gameObject() == root) return true;
  return false;
}

bool Blocks(const RaycastHit& hit, const GameObject* ignore) {
  if (!hit.collider || hit.collider->isTrigger) return false;
  if (ignore && Within(&hit.collider->transform(), ignore)) return false;
  const Rigidbody* body = hit.collider->attachedRigidbody();
  return !body || body->isKinematic;
}

}  // namespace

// Stops at the first blocking hit, so it relies on RaycastAll giving the nearest first: a wall at
// 5 m with margin 0.4 gives 4.6.
float ClearDistance(const Vector3& from, const Vector3& wanted, const GameObject* ignore, float margin, float nearest) {
  const Vector3 line = wanted - from;
  const float length = glm::length(line);
  if (length < 1e-3f) return length;
  // Looking a margin past the wanted place keeps the lens itself out of a wall it nearly touches.
  for (const RaycastHit& hit : Physics::RaycastAll(from, line / length, length + margin, Physics::DefaultRaycastLayers,
                                                   QueryTriggerInteraction::Ignore))
    if (Blocks(hit, ignore)) return std::clamp(hit.distance - margin, std::min(nearest, length), length);
  return length;
}

float ClearanceEasing::Ease(float clear, float dt) {
  if (!started_) {
    started_ = true;
    value_ = clear;
    return value_;
  }
  const float time = clear < value_ ? inTime : outTime;
  // The factor 3 closes about 95% of the gap within `time`, whatever the frame rate; a zero time
  // jumps at once.
  const float k = time <= 0 ? 1.0f : 1.0f - std::exp(-dt / time * 3.0f);
  const float step = (clear - value_) * k;
  value_ += clear < value_ ? step : std::min(step, outSpeed * dt);
  return value_;
}

}  // namespace engine
