#pragma once
// The commands that act on the game's objects and services. Each reports whether it acted, could
// not act (a failure, like a check's), or cannot be used in this run at all (a script error).
#include <optional>
#include <string>

#include "engine/ads_sdk/ad_types.hpp"
#include "engine/core/math.hpp"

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
// Where `teleport` puts the player vehicle: on an object (its position and rotation), shifted by
// `offset` in world axes, or at a point (keeping the vehicle's rotation); then turned to
// `heading` degrees (0 north, +z) when given, and rolled over onto its roof when `upsideDown`.
struct Placement {
  std::string name;  // empty: at `point`
  Vector3 point{0, 0, 0};
  Vector3 offset{0, 0, 0};
  std::optional<float> heading;
  bool upsideDown = false;
};

// Moves the player vehicle as `placement` says, at rest.
Outcome Teleport(const Placement& placement);
// Sets the velocity (m/s, world axes) of the rigid body the named object belongs to; `player`
// means the player vehicle.
Outcome SetVelocity(const std::string& name, const Vector3& velocity);
// Applies damage through the game's health hook; `player` means the player vehicle.
Outcome Damage(const std::string& name, float amount);
Outcome SetAdFill(ads::Network network, bool fill);
// Holds down (or lets go) the HoldButton of the active object `name`, as a pointer does.
Outcome PressHold(const std::string& name, bool pressed);
// Moves the Scrollbar of the active object `name` to `value` as a drag does (its listeners told).
Outcome Scroll(const std::string& name, float value);
// Closes the full-screen ad on screen as its close control would.
Outcome CloseAd();
Outcome LoadScene(const std::string& name);

}  // namespace engine::script
