#pragma once
// Particle effects that read as what they are: an explosion (a white-hot flash, a fireball that
// rises and darkens, smoke that spreads, debris that falls back) and flames (yellow at the root,
// red and smoky at the tips). Each plays when its object is switched on.
namespace engine {
class GameObject;
}

namespace game::prefabs {

// The explosion's emitters as children of `parent`, `scale` 1 for a car-sized blast.
void ExplosionEffect(engine::GameObject& parent, float scale);
// A steady fire `size` metres across on `parent` itself.
void FlameEffect(engine::GameObject& parent, float size);

}  // namespace game::prefabs
