#pragma once
// The engine's own small scene, shown until the game brings its first scene: a countdown in game
// time, a pause panel that opens in real time, and buttons that drive them.
namespace engine {

class Engine;
class Scene;

inline constexpr const char* kDemoSceneName = "Demo";

// Registers the demo scene at build index 0.
void RegisterDemoScene(Engine& engine);
void BuildDemoScene(Scene& scene);

}  // namespace engine
