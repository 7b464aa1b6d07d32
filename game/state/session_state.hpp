#pragma once
namespace game {

// Restores every class-wide value of the game to the value a program run starts with.
void ResetSessionState();

}  // namespace game
