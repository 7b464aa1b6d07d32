/*
 * Looks up a position tween on enable and discards the result.
 */
#include "game/effects/tween_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/tween_position.hpp"

namespace game {

void TweenController::OnEnable() { (void)GetComponent<engine::TweenPosition>(); }

}  // namespace game
