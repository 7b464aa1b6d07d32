#pragma once
// How the autoplay bot drives a level's way: from where the car is and where the level's route
// goes, which of the player's controls to hold this frame: along the route's points, then to a
// goal (a completion zone, a repair), backing out of anything it has run into.
#include <vector>

#include "engine/core/math.hpp"
#include "game/autoplay/drive_keys.hpp"
#include "game/autoplay/stuck_watch.hpp"

namespace game::autoplay {

class RouteDriver {
 public:
  // `points`: the route's points in order; passed ones are dropped as the car reaches them.
  explicit RouteDriver(std::vector<engine::Vector3> points = {});

  // One frame of `dt` game seconds towards the next route point, or towards `goal` once the
  // points are passed (no goal: stop).
  Controls Drive(const CarView& car, const engine::Vector3* goal, float dt);

  bool pointsPassed() const { return next_ >= points_.size(); }

 private:
  void PassPoints(const CarView& car);

  std::vector<engine::Vector3> points_;
  std::size_t next_ = 0;
  DriveKeys keys_;
  StuckWatch stuck_{3, 2.0f};  // metres a driving car must leave behind within seconds
  float reverseFor_ = 0;       // seconds left of backing out of something
  float reverseSteer_ = 0;
};

}  // namespace game::autoplay
