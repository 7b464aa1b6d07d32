#pragma once
// The menu scene (build index 0): the menu controller with its panels, the garage, the level
// selection with its slider, the splash and loading screens, the rating prompts, and the run-long
// objects that the first opening brings into the run (ad manager with the consent gate, rate-us
// manager, exit dialog) beside the store component with its not-enough-coins notice.
#include <string>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

inline const std::string kMenuSceneName = "MainMenu";

void BuildMenuScene(engine::Scene& scene);
// Registers the menu scene at build index 0.
void RegisterMenuScene(engine::Engine& engine);

}  // namespace game
