/*
 * Copies the reason when the panel is enabled, so it must be noted before that.
 */
#include "game/level/fail_reason.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_manager_script.hpp"

namespace game {

void FailReason::OnEnable() {
  if (auto* text = GetComponent<engine::Text>()) text->text = gm ? gm->failReason : "";
}

}  // namespace game
