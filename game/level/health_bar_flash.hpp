#pragma once
// The player's health bar flashes when health is lost: on the bar's Image, each drop of its fill
// blinks it between its colour and `flashColor` for `seconds` of real time (a hit while paused
// shows too). A rising fill (a repair) does not flash.
#include "engine/core/component.hpp"
#include "engine/media/color.hpp"

namespace game {

class HealthBarFlash : public engine::Component {
 public:
  engine::Color flashColor{1, 1, 1, 1};
  float seconds = 0.8f;
  float blinksPerSecond = 8;

  bool flashing() const { return flashLeft_ > 0; }

  void Start() override;
  void Update() override;

 private:
  engine::Color base_{1, 1, 1, 1};
  float lastFill_ = 1;
  float flashLeft_ = 0;
};

}  // namespace game
