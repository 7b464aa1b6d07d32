/*
 * Handles an arriving helicopter in two stages: OnTriggerEnter halts it and has the manager drop
 * its vehicles, then a delayed MoveHeli sends it away. The handle g carries the helicopter across
 * the wait.
 */
#include "game/opponents/helcopterlanding.hpp"

#include "engine/media/animator.hpp"
#include "engine/physics/collider.hpp"
#include "game/effects/transmove.hpp"
#include "game/level/game_manager_script.hpp"

namespace game {

void helcopterlanding::Start() {
  if (auto* manager = engine::GameObject::Find("GameManagerPrefab")) gm = manager->GetComponent<GameManagerScript>();
}

void helcopterlanding::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("helicopter")) return;
  engine::GameObject* helicopter = other.gameObject().parent();
  if (!helicopter) return;  // a trigger that no helicopter carries
  g = helicopter;
  auto* mover = helicopter->GetComponent<transmove>();
  // Tested before anything is halted, so a departing helicopter keeps flying and no second
  // departure is scheduled.
  if (mover && mover->currentTarget == kLeavingWaypoint) {
    other.gameObject().SetActive(false);
    return;
  }
  if (mover) mover->SetEnabled(false);  // hovers where it is
  if (gm) {
    if (auto* animator = gm->GetComponent<engine::Animator>()) animator->Play("stop");
    gm->CarParentNull();
  }
  Invoke([this] { MoveHeli(); }, 1);
}

void helcopterlanding::MoveHeli() {
  // Checked again since the helicopter may be gone after the wait; the zone switches off either
  // way.
  if (g) {
    if (auto* mover = g->GetComponent<transmove>()) {
      mover->SetEnabled(true);
      mover->currentTarget = kLeavingWaypoint;
      mover->speed = kLeavingSpeed;
    }
  }
  gameObject().SetActive(false);
}

}  // namespace game
