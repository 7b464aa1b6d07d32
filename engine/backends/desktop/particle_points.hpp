#pragma once
// Where a particle effect's particles are now, worked out from its timing alone: particle i is
// born at i / emissionRate seconds after Play and flies out from the effect's position at
// startSpeed in a direction of its own (the upper half-sphere about the object's up axis), pulled
// by gravity times gravityModifier, fading over startLifetime while its colour and size change. No state is kept
// between frames, so replays look the same.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {
class ParticleSystem;
}

namespace engine::desktop {

struct ParticlePoint {
  Vector3 position;
  Color color;
  float size;
};

// Draws at most this many of an effect's particles (the newest).
inline constexpr int kMaxDrawnParticles = 400;

void AppendParticlePoints(const ParticleSystem& effect, std::vector<ParticlePoint>& out);

}  // namespace engine::desktop
