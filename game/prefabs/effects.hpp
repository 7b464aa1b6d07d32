#pragma once
// Particle effects that read as what they are: an explosion (a white-hot flash, a fireball that
// rises and darkens, smoke that spreads, debris that falls back) and flames (yellow at the root,
// red and smoky at the tips). Each plays when its object is switched on; crash sparks when played.
namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game::prefabs {

// The explosion's emitters as children of `parent`, `scale` 1 for a car-sized blast.
void ExplosionEffect(engine::GameObject& parent, float scale);
// A steady fire `size` metres across on `parent` itself.
void FlameEffect(engine::GameObject& parent, float size);
// "CrashSparks" for `vehicle`, in the scene beside it: a burst of hot sparks with bits of bodywork among them, played
// (by the vehicle controller) at a crash's contact point; silent until then.
engine::ParticleSystem* CrashSparks(engine::GameObject& vehicle);

}  // namespace game::prefabs
