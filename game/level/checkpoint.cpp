/*
 * Turns the player's touch into the held checkpoint, written to class-wide values that the level
 * manager's OnEnable reads when a revive is pending.
 */
#include "game/level/checkpoint.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/scene_refs.hpp"
#include "game/level/ui_controller.hpp"

namespace game {

void checkpoint::Start() {
  uicon = engine::FindObjectOfType<UIController>();
  gm = engine::FindObjectOfType<GameManagerScript>();
}

void checkpoint::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (gm && gm->hasEnded()) return;  // reached too late: reviving there would skip the lost stretch
  GameManagerScript::checkpointpostion = transform().position();
  // OnEnable finds the object by this name and switches it off, so the revived car does not
  // trigger it again.
  GameManagerScript::checkpointname = gameObject().name;
  if (uicon) Show(uicon->CheckPointUi, true);
  gameObject().SetActive(false);
}

}  // namespace game
