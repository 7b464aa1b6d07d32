#include "game/scenes/scene_registry.hpp"

#include "engine/core/engine.hpp"

namespace game {

void RegisterScenes(engine::Engine& /*engine*/) {}

}  // namespace game
