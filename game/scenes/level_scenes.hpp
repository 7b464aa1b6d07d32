#pragma once
// The numbered level scenes: "1" (a transport run against the clock through checkpoints, gates
// and pickups to a completion zone) at build index 1, and "2" (destroy three attacking enemies in
// an arena) at build index 2. Registering them also connects the scenario harness's `damage`
// command to vehicle health.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

void RegisterLevelScenes(engine::Engine& engine);

void BuildLevel1(engine::Scene& scene);
void BuildLevel2(engine::Scene& scene);

}  // namespace game
