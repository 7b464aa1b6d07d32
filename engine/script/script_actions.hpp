#pragma once
// The commands that act on the game's objects and services. Each reports whether it acted, could
// not act (a failure, like a check's), or cannot be used in this run at all (a script error).
#include <string>

#include "engine/ads_sdk/ad_types.hpp"

namespace engine::script {

struct Outcome {
  enum Kind { Done, Failed, Error } kind = Done;
  std::string expected, found;  // Failed
  std::string error;            // Error

  static Outcome Fail(std::string expected, std::string found) {
    return {Failed, std::move(expected), std::move(found), {}};
  }
  static Outcome ScriptError(std::string message) { return {Error, {}, {}, std::move(message)}; }
};

// Invokes the Button of the active object named `name`.
Outcome Click(const std::string& name);
// Moves the player vehicle to the named object's position and rotation, at rest.
Outcome Teleport(const std::string& name);
// Applies damage through the game's health hook; `player` means the player vehicle.
Outcome Damage(const std::string& name, float amount);
Outcome SetAdFill(ads::Network network, bool fill);
// Holds down (or lets go) the HoldButton of the active object `name`, as a pointer does.
Outcome PressHold(const std::string& name, bool pressed);
// Closes the full-screen ad on screen as its close control would.
Outcome CloseAd();
Outcome LoadScene(const std::string& name);

}  // namespace engine::script
