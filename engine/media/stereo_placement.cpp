#include "engine/media/stereo_placement.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.hpp"
#include "engine/media/audio_listener.hpp"

namespace engine {
namespace {
constexpr float kWidestPan = 0.8f;  // of the way into one ear
}  // namespace

Ears Ears::OfListener() {
  for (AudioListener* l : FindObjectsOfType<AudioListener>())
    if (l->isActiveAndEnabled()) return {l->transform().position(), l->transform().right()};
  return {};
}

float DistanceFade(float distance) { return 1.0f / (1.0f + std::max(0.0f, distance - kNearDistance) / 15.0f); }

StereoGain HeardAt(const Ears& ears, const Vector3& source) {
  const Vector3 to = source - ears.position;
  const float distance = glm::length(to);
  const float fade = DistanceFade(distance);
  // Within a metre the side is uncertain: the sound moves to the middle rather than jumping.
  const float side = distance > 1e-4f ? glm::dot(to / distance, ears.right) * std::min(1.0f, distance) : 0.0f;
  const float angle = (1.0f + kWidestPan * Clamp(side, -1.0f, 1.0f)) * 0.25f * glm::pi<float>();
  // Equal power, scaled so that the middle is at full volume in both ears.
  const float k = std::sqrt(2.0f) * fade;
  return {std::min(fade, k * std::cos(angle)), std::min(fade, k * std::sin(angle))};
}

}  // namespace engine
