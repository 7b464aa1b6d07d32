#include "game/autoplay/route_driver.hpp"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

using engine::Vector3;

namespace {

constexpr float kReachRadius = 9;     // a route point counts as passed this close (m)
constexpr float kReverseTime = 1.2f;  // seconds backing out

}  // namespace

RouteDriver::RouteDriver(std::vector<Vector3> points) : points_(std::move(points)) {}

void RouteDriver::PassPoints(const CarView& car) {
  while (next_ < points_.size()) {
    const float distance = FlatLength(points_[next_] - car.position);
    // Passed: reached, or close and already behind the car.
    const bool behind = distance < 3 * kReachRadius && std::abs(HeadingError(car, points_[next_])) > 100;
    if (distance > kReachRadius && !behind) return;
    ++next_;
  }
}

Controls RouteDriver::Drive(const CarView& car, const Vector3* goal, float dt) {
  PassPoints(car);
  if (reverseFor_ > 0) {
    reverseFor_ -= dt;
    Controls back;
    back.brake = true;
    back.left = reverseSteer_ < 0;
    back.right = reverseSteer_ > 0;
    return back;
  }
  Vector3 aim;
  float targetSpeed = 90;
  if (!pointsPassed()) {
    aim = points_[next_];
    // Near a point, turn in towards the one after it, as a driver looking ahead does.
    if (next_ + 1 < points_.size() && FlatLength(aim - car.position) < 2 * kReachRadius)
      aim = (aim + points_[next_ + 1]) * 0.5f;
  } else if (goal) {
    aim = *goal;
    if (FlatLength(aim - car.position) < 25) targetSpeed = 45;
  } else {
    Controls stop;
    stop.brake = car.speed > 1;
    return stop;
  }
  const float error = std::abs(HeadingError(car, aim));
  targetSpeed = std::clamp(targetSpeed - error * 1.6f, 25.0f, targetSpeed);
  Controls controls = keys_.Toward(car, aim, targetSpeed);
  if (stuck_.Stuck(car, controls.throttle, dt)) {
    reverseFor_ = kReverseTime;
    reverseSteer_ = HeadingError(car, aim) > 0 ? -1.0f : 1.0f;  // back out with the nose swinging towards the aim
  }
  return controls;
}

}  // namespace game::autoplay
