#pragma once
// Connects the scenario harness's `damage NAME N` command to the game's vehicle health (in the
// app, so that the game itself does not link the harness).
namespace engine {
class Engine;
}

namespace app {

void ConnectDamageCommand(engine::Engine& engine);

}  // namespace app
