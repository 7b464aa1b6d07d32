#pragma once
// The engine's own small scene, shown until the game brings its first scene: a countdown in game
// time, a pause panel that opens in real time, and buttons that drive them.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

inline constexpr const char* kDemoSceneName = "Demo";
inline constexpr const char* kDemoHelpUrl = "https://example.com/missiondrive/help";

// Registers the demo scene: at build index 0 when the game has no scene there, else after the
// game's scenes, so that scripts can always open it by name.
void RegisterDemoScene(engine::Engine& engine);
void BuildDemoScene(engine::Scene& scene);

}  // namespace app
