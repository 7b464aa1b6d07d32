#include "game/scenes/scene_registry.hpp"

#include "engine/core/engine.hpp"
#include "game/scenes/start_scene.hpp"

namespace game {

void RegisterScenes(engine::Engine& engine) { engine.RegisterScene(kStartSceneName, BuildStartScene, 0); }

}  // namespace game
