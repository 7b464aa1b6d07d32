#pragma once
// The player's car when the clock has run out: it stops where it is, hard and square, rather than
// rolling on for tens of metres on the parking brake of a car out of the player's hands. Each
// physics step takes `deceleration` off its speed over the ground, at its centre of mass so that
// it neither pitches onto its nose nor tips, and damps its spin; in the air it flies on until a
// wheel touches (and a plane is left to fly). The level manager adds it at time-out (the hold keeps the pedals off); it
// goes once the car stands.
#include "engine/core/component.hpp"

namespace game {

class TimeOutBrake : public engine::Component {
 public:
  float deceleration = 40;  // m/s^2: from 180 km/h to a stand in about 30 m

  void FixedUpdate() override;
};

}  // namespace game
