#pragma once
// The scene the game opens with (build index 0) until the menu scene takes its place: the ad
// manager, the consent gate with its dialog, and the "DebugText" label.
#include <string>

namespace engine {
class Scene;
}

namespace game {

inline const std::string kStartSceneName = "Start";

void BuildStartScene(engine::Scene& scene);

}  // namespace game
