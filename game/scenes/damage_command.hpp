#pragma once
// Connects the scenario harness's `damage NAME N` command to the game's vehicle health.
namespace game {

void ConnectDamageCommand();

}  // namespace game
