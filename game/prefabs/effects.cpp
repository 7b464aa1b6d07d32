/*
 * Sets up particle emitters for explosions, fires and crash sparks. Each effect describes its
 * emitters as rows of numbers, and Emit copies a row into a ParticleSystem, so the looks are tuned
 * in the rows. What differs from Emit's one-shot default, such as looping or staying silent at the
 * start, is set after that call.
 */
#include "game/prefabs/effects.hpp"

#include "engine/core/game_object.hpp"
#include "engine/media/particle_system.hpp"

namespace game::prefabs {
namespace {

using engine::Color;

struct Emitter {
  const char* name;
  Color from, to;
  float startSize, endSize, speed, lifetime, duration, rate, gravity;
};

// Scale multiplies sizes and speed but not times, rate or gravity: a fireball at scale 2 starts at
// 3.6 and leaves at speed 10, yet still lives 1.1 seconds. The row's name is not used here;
// ExplosionEffect names its child objects by it.
void Emit(engine::ParticleSystem& p, const Emitter& e, float scale) {
  p.loop = false;
  p.startColor = e.from;
  p.colorOverLifetime = true;
  p.endColor = e.to;
  p.startSize = e.startSize * scale;
  p.endSize = e.endSize * scale;
  p.startSpeed = e.speed * scale;
  p.startLifetime = e.lifetime;
  p.duration = e.duration;
  p.emissionRate = e.rate;
  p.gravityModifier = e.gravity;
}

}  // namespace

void ExplosionEffect(engine::GameObject& parent, float scale) {
  const Emitter parts[] = {
      {"Flash", {1, 0.97f, 0.8f, 1}, {1, 0.6f, 0.15f, 0.8f}, 2.5f, 7, 12, 0.35f, 0.12f, 500, 0},
      {"Fireball", {1, 0.75f, 0.2f, 1}, {0.55f, 0.1f, 0.05f, 0.7f}, 1.8f, 4.5f, 5, 1.1f, 0.6f, 220, -0.15f},
      {"Smoke", {0.3f, 0.28f, 0.26f, 0.75f}, {0.12f, 0.12f, 0.12f, 0.3f}, 2, 7, 2.2f, 3.2f, 1.6f, 60, -0.08f},
      {"Debris", {0.15f, 0.12f, 0.1f, 1}, {0.05f, 0.05f, 0.05f, 1}, 0.35f, 0.3f, 15, 1.8f, 0.1f, 300, 1},
  };
  for (const Emitter& e : parts) {
    auto* child = engine::GameObject::Create(e.name, &parent);
    Emit(*child->AddComponent<engine::ParticleSystem>(), e, scale);
  }
}

void FlameEffect(engine::GameObject& parent, float size) {
  auto* p = parent.AddComponent<engine::ParticleSystem>();
  Emit(*p, {"Flames", {1, 0.85f, 0.3f, 0.95f}, {0.6f, 0.08f, 0.03f, 0.5f}, 0.7f, 0.25f, 0.6f, 1.1f, 1, 45, -0.25f},
       size);
  // Must follow Emit, which turns looping off; set before it, the fire would burn out after its
  // one-second duration.
  p->loop = true;
}

engine::ParticleSystem* CrashSparks(engine::GameObject& vehicle) {
  // On its own in the scene: the sparks stay where the crash was while the car bounces away.
  auto* root = engine::GameObject::Create("CrashSparks");
  // Taken once, when the effect is created; nothing here makes the object follow the vehicle.
  root->transform.SetPosition(vehicle.transform.position());
  auto* sparks = root->AddComponent<engine::ParticleSystem>();
  Emit(*sparks, {"Sparks", {1, 0.95f, 0.6f, 1}, {1, 0.4f, 0.05f, 0.8f}, 0.14f, 0.05f, 7, 0.45f, 0.15f, 260, 1.2f}, 1);
  sparks->playOnAwake = false;
  auto* bits = engine::GameObject::Create("CrashDebris", root)->AddComponent<engine::ParticleSystem>();
  Emit(*bits, {"Debris", {0.2f, 0.2f, 0.22f, 1}, {0.1f, 0.1f, 0.1f, 1}, 0.22f, 0.18f, 4, 0.9f, 0.1f, 90, 1.5f}, 1);
  // Each emitter has its own flag, so the debris must be silenced as well as the sparks. The
  // caller gets only the sparks' emitter, whose object is the debris' parent.
  bits->playOnAwake = false;
  return sparks;
}

}  // namespace game::prefabs
