/*
 * Prepares a fresh run in a fixed order: the session reset comes first, so it cannot wipe anything
 * the later steps set.
 */
#include "game/install.hpp"

#include "engine/core/engine.hpp"
#include "game/ads/ads_install.hpp"
#include "game/menu/player_settings.hpp"
#include "game/scenes/scene_registry.hpp"
#include "game/state/session_state.hpp"

namespace game {

void InstallGame(engine::Engine& engine, const GameConfig& config) {
  ResetSessionState();
  ApplyStoredPlayerSettings();
  InstallAds(engine, config.buildSettingsFile);
  RegisterScenes(engine, config.levelsDirs);
}

}  // namespace game
