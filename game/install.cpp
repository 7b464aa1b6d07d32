#include "game/install.hpp"

#include "engine/core/engine.hpp"
#include "game/scenes/scene_registry.hpp"
#include "game/state/session_state.hpp"

namespace game {

void InstallGame(engine::Engine& engine, const GameConfig& /*config*/) {
  ResetSessionState();
  RegisterScenes(engine);
}

}  // namespace game
