/*
 * Looks the displays up afresh on every call, so none has to register itself.
 */
#include "game/level/coins_display.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace game {

void RedrawCoinDisplays() {
  for (CoinsDisplay* display : engine::FindObjectsOfType<CoinsDisplay>()) display->UpdateCoins();
}

}  // namespace game
