/*
 * Enables a label's text only when an engine is running with its verbose option set; a label
 * without text is left alone.
 */
#include "game/ads/debug_text.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace game::prefabs {

void ShowOnlyInVerboseRun(engine::GameObject& label) {
  const bool verbose = engine::Engine::HasCurrent() && engine::Engine::Current().options().verbose;
  if (auto* text = label.GetComponentInChildren<engine::Text>()) text->SetEnabled(verbose);
}

}  // namespace game::prefabs
