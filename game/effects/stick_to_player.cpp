/*
 * Follows a cached player, searching by tag only when that one no longer qualifies.
 */
#include "game/effects/stick_to_player.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void StickToPlayer::Follow() {
  if (!player_ || !player_->activeInHierarchy() || !player_->CompareTag("Player"))
    player_ = engine::Handle<engine::GameObject>(engine::GameObject::FindWithTag("Player"));
  // With no player found, the object stays where it is.
  if (player_) transform().SetPosition(player_->transform.position() + offset);
}

}  // namespace game
