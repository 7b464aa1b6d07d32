/*
 * Plays the gate tweens forward on entry and in reverse on exit, both through PlayGates, for
 * colliders tagged "Player" only.
 */
#include "game/level/enterance.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/tween_rotation.hpp"

namespace game {

void Enterance::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  engine::Debug::Log("player" + other.name());
  PlayGates(true);
}

void Enterance::OnTriggerExit(engine::Collider& other) {
  if (other.CompareTag("Player")) PlayGates(false);
}

void Enterance::PlayGates(bool forward) {
  // Unset gates and gates without a rotation tween are skipped, so the others still move.
  for (const auto& gate : enterancegate)
    if (auto* tween = gate ? gate->GetComponent<engine::TweenRotation>() : nullptr) {
      if (forward)
        tween->PlayForward();
      else
        tween->PlayReverse();
    }
}

}  // namespace game
