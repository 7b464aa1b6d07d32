#pragma once
// The stunt park: a level scene with ramps to jump and a completion zone at the far end, reached
// from the menu's level-type panel. The player drives the vehicle last chosen in the garage.
#include <string>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

inline const std::string kStuntSceneName = "Stunt1";

void BuildStuntScene(engine::Scene& scene);
void RegisterStuntScene(engine::Engine& engine);

}  // namespace game
