#pragma once
// Connects the scenario harness's `damage NAME N` command to the game's vehicle health.
namespace engine {
class Engine;
}

namespace game {

void ConnectDamageCommand(engine::Engine& engine);

}  // namespace game
