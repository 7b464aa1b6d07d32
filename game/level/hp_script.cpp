/*
 * Looks up its own object's text component once, at start.
 */
#include "game/level/hp_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace game {

void HPScript::Start() { text = GetComponent<engine::Text>(); }

}  // namespace game
