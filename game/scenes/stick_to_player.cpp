/*
 * Places its object at the player's position plus `offset`.
 */
#include "game/scenes/stick_to_player.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void StickToPlayer::Follow() {
  // With no tagged player the object stays where it is.
  if (auto* player = engine::GameObject::FindWithTag("Player"))
    transform().SetPosition(player->transform.position() + offset);
}

}  // namespace game
