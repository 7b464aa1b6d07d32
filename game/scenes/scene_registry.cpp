#include "game/scenes/scene_registry.hpp"

#include "engine/core/engine.hpp"
#include "game/scenes/level_scenes.hpp"
#include "game/scenes/menu_scene.hpp"
#include "game/scenes/start_scene.hpp"
#include "game/scenes/stunt_scene.hpp"

namespace game {

void RegisterScenes(engine::Engine& engine) {
  // The ad start scene stays reachable by name; the menu scene opens the game at build index 0.
  engine.RegisterScene(kStartSceneName, BuildStartScene, 90);
  RegisterMenuScene(engine);
  RegisterStuntScene(engine);
  RegisterLevelScenes(engine);
}

}  // namespace game
