#pragma once
// Whether the bot's car is stuck: driving, yet still within a few metres of where it was a
// while ago (pushing at a wall, a pillar, or an enemy pushed against one).
#include "engine/core/math.hpp"
#include "game/autoplay/drive_keys.hpp"

namespace game::autoplay {

class StuckWatch {
 public:
  // Stuck when a driving car has not left `radius` metres behind within `seconds`.
  StuckWatch(float radius, float seconds) : radius_(radius), seconds_(seconds) {}

  // Called every frame; true once per stuck spell (the watch starts afresh after saying so).
  bool Stuck(const CarView& car, bool throttling, float dt);
  // Judges afresh from now (a new manoeuvre).
  void Reset() { slowFor_ = 0; }

 private:
  float radius_, seconds_;
  float slowFor_ = 0;  // seconds the car has stayed near `at_` while driving
  engine::Vector3 at_{0, 0, 0};
};

}  // namespace game::autoplay
