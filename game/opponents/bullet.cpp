/*
 * Measures its lifetime in real time but moves by deltaTime, and returns right after Destroy so
 * the last frame adds no movement.
 */
#include "game/opponents/bullet.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace game {

void Bullet::Start() { startTime = engine::Time::realtimeSinceStartup(); }

void Bullet::Update() {
  if (engine::Time::realtimeSinceStartup() - startTime >= kLifetime) {
    engine::Destroy(&gameObject());
    return;
  }
  transform().Translate(engine::vec3::forward * (kSpeed * engine::Time::deltaTime));
}

}  // namespace game
