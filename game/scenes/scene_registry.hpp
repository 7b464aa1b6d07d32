#pragma once
namespace engine {
class Engine;
}

namespace game {

// Registers every scene of the game; the first registered has build index 0.
void RegisterScenes(engine::Engine& engine);

}  // namespace game
