/*
 * Works out which births are still alive from the effect's elapsed time, then places each particle
 * from its age and a direction hashed from its index. Points are added after whatever the list
 * already holds, so several effects can share it. The origin and axes are the object's present
 * ones, so moving the object carries its airborne particles along.
 */
#include "engine/backends/desktop/particle_points.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/game_object.hpp"
#include "engine/media/particle_system.hpp"

namespace engine::desktop {
namespace {

float Hash(std::uint32_t n) {
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  // Keeps 24 bits, as many as a float holds exactly, for a result from 0 to 1 inclusive.
  return static_cast<float>(n & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

// A direction in the upper half-sphere about `up`, fixed for particle i.
Vector3 Direction(std::int64_t i, const Vector3& up, const Vector3& right, const Vector3& forward) {
  const auto seed = static_cast<std::uint32_t>(i * 2654435761u);
  const float angle = Hash(seed) * 6.2831853f;
  const float rise = Hash(seed + 1);  // 0 along the ground .. 1 straight up
  // A height picked evenly, with the matching radius, spreads directions evenly over the
  // half-sphere.
  const float flat = std::sqrt(std::max(0.0f, 1 - rise * rise));
  return glm::normalize(up * rise + (right * std::cos(angle) + forward * std::sin(angle)) * flat);
}

}  // namespace

void AppendParticlePoints(const ParticleSystem& effect, std::vector<ParticlePoint>& out) {
  if (!effect.isActiveAndEnabled() || effect.emissionRate <= 0 || effect.startLifetime <= 0) return;
  const double elapsed = effect.elapsed();
  if (elapsed <= 0) return;
  // Without looping, births stop at the duration, but those already born live out their time.
  const double emitUntil = effect.loop ? elapsed : std::min<double>(elapsed, effect.duration);
  const double rate = effect.emissionRate;
  const auto last = static_cast<std::int64_t>(std::floor(emitUntil * rate));
  auto first = static_cast<std::int64_t>(std::ceil((elapsed - effect.startLifetime) * rate));
  const int cap = std::min(effect.maxParticles, kMaxDrawnParticles);
  // With rate 10, lifetime 2 and 5 seconds elapsed, births 30 to 50 are alive; a cap of 10 moves
  // the first to 41. A cap of 0 puts it past the last, so nothing is drawn.
  first = std::max<std::int64_t>({first, 0, last - cap + 1});
  const Transform& t = effect.transform();
  const Vector3 origin = t.position(), up = t.up(), right = t.right(), forward = t.forward();
  for (std::int64_t i = first; i <= last; ++i) {
    const double age = elapsed - static_cast<double>(i) / rate;
    if (age < 0 || age > effect.startLifetime) continue;
    const float life = static_cast<float>(age / effect.startLifetime);
    Color c = effect.colorOverLifetime ? LerpColor(effect.startColor, effect.endColor, life) : effect.startColor;
    c.a *= 1 - life;
    const float size =
        effect.endSize < 0 ? effect.startSize : effect.startSize + (effect.endSize - effect.startSize) * life;
    const auto t = static_cast<float>(age);
    // Half of 9.81 times age squared, along the world's y axis whatever the object's tilt.
    const Vector3 fall{0, -4.905f * effect.gravityModifier * t * t, 0};
    out.push_back({origin + Direction(i, up, right, forward) * (effect.startSpeed * t) + fall, c, size});
  }
}

}  // namespace engine::desktop
