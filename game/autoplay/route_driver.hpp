#pragma once
// How the autoplay bot drives: from where the car is and where the level's route goes, which of
// the player's controls to hold this frame. It holds only what a player holds (throttle, brake,
// left, right), steering in short presses as a player tapping the keys does, so that its times
// are times a person can drive.
#include <vector>

#include "engine/core/math.hpp"

namespace game::autoplay {

struct CarView {
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 forward{0, 0, 1};  // the car's nose
  float speed = 0;                   // km/h, whatever the direction
};

struct Controls {
  bool throttle = false, brake = false, left = false, right = false;
};

class RouteDriver {
 public:
  // `points`: the route's points in order; passed ones are dropped as the car reaches them.
  explicit RouteDriver(std::vector<engine::Vector3> points = {});

  // One frame of `dt` game seconds towards the next route point, or towards `goal` once the
  // points are passed (no goal: stop). `ram` charges the goal (an enemy to hit, moving with
  // `goalVelocity`, m/s): flat out at where it will be, then back off for a run-up and again.
  Controls Drive(const CarView& car, const engine::Vector3* goal, bool ram, float dt,
                 const engine::Vector3& goalVelocity = {0, 0, 0});

  // The ground the car may use for a run-up at an enemy (x, z); unbounded until set.
  void SetArea(const engine::Vector2& min, const engine::Vector2& max) {
    areaMin_ = min;
    areaMax_ = max;
  }

  bool pointsPassed() const { return next_ >= points_.size(); }

 private:
  void PassPoints(const CarView& car);
  Controls Steer(const CarView& car, const engine::Vector3& aim, float targetSpeed);
  bool Stuck(const CarView& car, bool throttling, float dt);
  engine::Vector3 InArea(engine::Vector3 point, float margin) const;

  std::vector<engine::Vector3> points_;
  std::size_t next_ = 0;
  float steerCredit_ = 0;  // presses owed, so that a small turn is a few short taps
  float slowFor_ = 0;      // seconds the car has stayed near `stuckAt_` while driving
  engine::Vector3 stuckAt_{0, 0, 0};
  float reverseFor_ = 0;  // seconds left of backing out of something
  float reverseSteer_ = 0;
  // After a ram: drive off to `runUpTo_` for a fast run at the enemy again.
  bool runningUp_ = false;
  float runUpFor_ = 0;
  engine::Vector3 runUpTo_{0, 0, 0};
  engine::Vector2 areaMin_{-1e9f, -1e9f}, areaMax_{1e9f, 1e9f};
};

// Signed angle in degrees from `forward` to the way to `aim`, on the ground: + is to the right.
float HeadingError(const CarView& car, const engine::Vector3& aim);

}  // namespace game::autoplay
