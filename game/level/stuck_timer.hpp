#pragma once
// Whether the player is stuck: the vehicle on its object has stayed within `radius` metres for
// `seconds` of game time while a drive pedal (throttle, or brake to back away) was held, on its
// wheels or not (against a wall, on its roof, wedged on a wreck). Letting go of the pedals, or
// getting away, starts the count again. The level's reset reads it to choose between righting
// the car and putting it back on the road.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class StuckTimer : public engine::Component {
 public:
  float radius = 1.5f;   // metres that count as nearly still
  float seconds = 2.0f;  // held that long, the vehicle is stuck

  bool stuck() const { return stuckFor_ >= seconds; }
  float stuckFor() const { return stuckFor_; }
  // Starts the count again from where the vehicle stands (after it has been moved).
  void Clear();

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  engine::Vector3 from_{0, 0, 0};
  float stuckFor_ = 0;
};

}  // namespace game
