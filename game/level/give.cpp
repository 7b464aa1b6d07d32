/*
 * Runs the event list on entry; colliders without the "Player" tag are ignored.
 */
#include "game/level/give.hpp"

#include "engine/core/debug.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void Give::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  engine::Debug::Log("Player");
  OnTrg.Invoke();
}

}  // namespace game
