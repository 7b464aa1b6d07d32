/*
 * Waits once in a coroutine begun by Start, then swaps Target for ExpParticle; either may be
 * unset, and exploded_ turns true regardless.
 */
#include "game/opponents/bombexplosionscript.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void bombexplosionscript::Start() { StartCoroutine(TargetCollision()); }

engine::Routine bombexplosionscript::TargetCollision() {
  co_await engine::WaitForSeconds(TimeToInstantiateParticle);
  if (Target) Target->SetActive(false);
  if (ExpParticle) ExpParticle->SetActive(true);
  exploded_ = true;
}

}  // namespace game
