/*
 * Repeats a timed shot without end: turn the launcher to a random yaw, cast a ray along its
 * forward axis and place a fire where it meets terrain. The wait comes first in each round, so
 * nothing fires at the start. A shot that hits nothing or something else is dropped, and the next
 * round tries again.
 */
#include "game/opponents/attackontruck.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"

namespace game {
namespace {

// The rotation that turns direction `from` onto direction `to` (both unit length).
engine::Quaternion FromTo(const engine::Vector3& from, const engine::Vector3& to) {
  const float cosine = glm::dot(from, to);
  if (cosine > 0.99999f) return engine::QuaternionIdentity();
  engine::Vector3 axis = glm::cross(from, to);
  // Opposite vectors have no usable cross product. Turning up to down takes the axis from right; a
  // from that lies along right itself falls back to forward.
  if (glm::length(axis) < 1e-5f) {  // opposite: any axis at right angles will do
    axis = glm::cross(from, engine::vec3::right);
    if (glm::length(axis) < 1e-5f) axis = glm::cross(from, engine::vec3::forward);
  }
  // Rounding can push the cosine just below -1, where acos would give NaN.
  return glm::angleAxis(std::acos(engine::Clamp(cosine, -1.0f, 1.0f)), glm::normalize(axis));
}

}  // namespace

void attackontruck::Start() { StartCoroutine(Attackontruck()); }

engine::Routine attackontruck::Attackontruck() {
  for (;;) {
    co_await engine::WaitForSeconds(engine::Random::Range(4.0f, 6.0f));
    AimAndFire();
  }
}

void attackontruck::AimAndFire() {
  if (!BigRigGameobject) return;
  engine::Transform& launcher = BigRigGameobject->transform;
  engine::Vector3 angles = launcher.localEulerAngles();
  angles.y = static_cast<float>(engine::Random::Range(-60, 60));
  launcher.SetLocalEulerAngles(angles);

  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(launcher.position(), launcher.forward(), hit)) return;
  if (!hit.gameObject().CompareTag("Terrain") || !BonFire) return;
  const engine::Quaternion upright = FromTo(glm::normalize(transform().up()), glm::normalize(hit.normal));
  engine::Instantiate(*BonFire, hit.point, upright * engine::QuaternionIdentity());
}

}  // namespace game
