/*
 * Matches the caption's visibility to the readout on each update; an unset readout counts as empty
 * and hides it.
 */
#include "game/level/caption_of.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace game {

void CaptionOf::Update() {
  auto* caption = GetComponent<engine::Text>();
  const bool shown = value && !value->text.empty();
  if (caption && caption->enabled() != shown) caption->SetEnabled(shown);
}

}  // namespace game
