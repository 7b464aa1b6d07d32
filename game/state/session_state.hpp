#pragma once
#include <functional>
#include <string>

namespace game {

// Restores every class-wide value of the game to the value a program run starts with: the values
// of session_values.hpp, then every registered reset. Called by InstallGame at each program start.
void ResetSessionState();

// Adds (or, under an owner already registered, replaces) a reset for class-wide values that
// session_values.hpp does not hold. It runs at every later ResetSessionState.
void RegisterSessionReset(const std::string& owner, std::function<void()> reset);

}  // namespace game
