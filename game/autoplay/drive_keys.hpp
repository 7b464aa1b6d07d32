#pragma once
// The bot's hands on the car: a heading and a speed wanted this frame become the keys a player
// would hold. Steering comes in short taps whose share of the frames grows with how far off
// course the car is, as a player tapping the keys steers; so the bot's times are a person's.
#include "engine/core/math.hpp"

namespace game::autoplay {

struct CarView {
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 forward{0, 0, 1};  // the car's nose
  float speed = 0;                   // km/h, whatever the direction
  float forwardSpeed = 0;            // km/h along the nose: negative when going backwards
};

struct Controls {
  bool throttle = false, brake = false, left = false, right = false;
  bool stick = false;  // steering by stick (a gamepad's), `steer` far, instead of the keys
  float steer = 0;     // -1..1, + is right
};

class DriveKeys {
 public:
  // Towards `aim` at about `targetSpeed` (km/h), steering with the keys.
  Controls Toward(const CarView& car, const engine::Vector3& aim, float targetSpeed);
  // The same steering with a stick: as far over as the car is off course. At speed a held key
  // turns the car gently (to keep it on a road); the stick turns it as hard as the tyres allow.
  Controls StickToward(const CarView& car, const engine::Vector3& aim, float targetSpeed);

 private:
  float steerCredit_ = 0;  // presses owed, so that a small turn is a few short taps
};

// Signed angle in degrees from `forward` to the way to `aim`, on the ground: + is to the right.
float HeadingError(const CarView& car, const engine::Vector3& aim);

// Length of `v` on the ground (x, z).
float FlatLength(const engine::Vector3& v);

}  // namespace game::autoplay
