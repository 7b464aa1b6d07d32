/*
 * Switches the tween on when a "Player" collider enters; an unset handle is ignored.
 */
#include "game/level/activtween.hpp"

#include "engine/physics/collider.hpp"
#include "engine/ui/tween_position.hpp"

namespace game {

void activtween::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("Player") && tp) tp->SetEnabled(true);
}

}  // namespace game
