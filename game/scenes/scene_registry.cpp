#include "game/scenes/scene_registry.hpp"

#include "engine/core/engine.hpp"
#include "game/level_file/level_catalog.hpp"
#include "game/scenes/menu_scene.hpp"
#include "game/scenes/start_scene.hpp"

namespace game {

void RegisterScenes(engine::Engine& engine, const std::vector<std::filesystem::path>& levelsDirs) {
  // The ad start scene stays reachable by name; the menu scene opens the game at build index 0.
  engine.RegisterScene(kStartSceneName, BuildStartScene, 90);
  RegisterMenuScene(engine);
  level_file::RegisterLevels(engine, level_file::LoadLevels(levelsDirs));
}

}  // namespace game
