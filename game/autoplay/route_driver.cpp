#include "game/autoplay/route_driver.hpp"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

using engine::Vector3;

namespace {

constexpr float kReachRadius = 9;     // a route point counts as passed this close (m)
constexpr float kFullSteer = 25;      // degrees off course that hold the key all the time
constexpr float kStuckSpeed = 3;      // km/h below which a driving car counts as stuck
constexpr float kStuckTime = 1.5f;    // seconds
constexpr float kReverseTime = 1.2f;  // seconds backing out
constexpr float kUnstickTime = 0.8f;  // seconds backing away from an enemy just hit
constexpr float kHitDistance = 6.0f;  // metres between centres that mean a hit
constexpr float kChargeSpeed = 75;    // km/h at an enemy: fast enough to hurt, slow enough to steer
constexpr float kRunUp = 40;          // metres from the enemy to charge it from
constexpr float kRunUpLimit = 6;      // seconds at most on the way to the run-up

float Flat(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

float HeadingError(const CarView& car, const Vector3& aim) {
  const Vector3 to = aim - car.position;
  if (Flat(to) < 1e-3f) return 0;
  const float want = std::atan2(to.x, to.z);
  const float have = std::atan2(car.forward.x, car.forward.z);
  float error = glm::degrees(want - have);
  while (error > 180) error -= 360;
  while (error < -180) error += 360;
  return error;
}

RouteDriver::RouteDriver(std::vector<Vector3> points) : points_(std::move(points)) {}

void RouteDriver::PassPoints(const CarView& car) {
  while (next_ < points_.size()) {
    const Vector3 to = points_[next_] - car.position;
    const float distance = Flat(to);
    // Passed: reached, or close and already behind the car.
    const bool behind = distance < 3 * kReachRadius && std::abs(HeadingError(car, points_[next_])) > 100;
    if (distance > kReachRadius && !behind) return;
    ++next_;
  }
}

void RouteDriver::BackOff(float seconds, float steer) {
  reverseFor_ = seconds;
  reverseSteer_ = steer;
  slowFor_ = 0;
}

Controls RouteDriver::Drive(const CarView& car, const Vector3* goal, bool ram, float dt, const Vector3& goalVelocity) {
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
    if (next_ + 1 < points_.size() && Flat(aim - car.position) < 2 * kReachRadius) aim = (aim + points_[next_ + 1]) * 0.5f;
  } else if (goal) {
    aim = *goal;
    const float distance = Flat(aim - car.position);
    if (ram) {
      if (distance < kHitDistance && !runningUp_) {
        // Hit: back off, then drive away for a run-up, so that the next hit is a hard one.
        BackOff(kUnstickTime, 0);
        runningUp_ = true;
        runUpFor_ = 0;
        Vector3 away = car.position - aim;
        away.y = 0;
        away = glm::length(away) > 0.1f ? glm::normalize(away) : Vector3{0, 0, -1};
        runUpTo_ = aim + away * kRunUp;
        runUpTo_.x = std::clamp(runUpTo_.x, areaMin_.x + 15, areaMax_.x - 15);
        runUpTo_.z = std::clamp(runUpTo_.z, areaMin_.y + 15, areaMax_.y - 15);
        return Drive(car, goal, ram, 0, goalVelocity);
      }
      if (runningUp_) {
        runUpFor_ += dt;
        if (Flat(runUpTo_ - car.position) < 10 || runUpFor_ > kRunUpLimit) {
          runningUp_ = false;
        } else {
          aim = runUpTo_;
          ram = false;  // at cruising pace
        }
      }
      // Lead a moving enemy by the time it takes to get there.
      if (!runningUp_) aim += goalVelocity * std::min(distance / std::max(car.speed / 3.6f, 8.0f), 1.5f);
    } else if (distance < 25) {
      targetSpeed = 45;
    }
  } else {
    Controls stop;
    stop.brake = car.speed > 1;
    return stop;
  }
  const float error = std::abs(HeadingError(car, aim));
  if (!ram) targetSpeed = std::clamp(targetSpeed - error * 1.6f, 25.0f, targetSpeed);
  Controls controls = Steer(car, aim, ram ? kChargeSpeed : targetSpeed);
  if (Stuck(car, controls.throttle, dt)) {
    reverseFor_ = kReverseTime;
    reverseSteer_ = HeadingError(car, aim) > 0 ? -1.0f : 1.0f;  // back out with the nose swinging towards the aim
  }
  return controls;
}

Controls RouteDriver::Steer(const CarView& car, const Vector3& aim, float targetSpeed) {
  Controls controls;
  const float error = HeadingError(car, aim);
  steerCredit_ += std::min(std::abs(error) / kFullSteer, 1.0f);
  if (steerCredit_ >= 1 && std::abs(error) > 1) {
    steerCredit_ -= 1;
    controls.right = error > 0;
    controls.left = error < 0;
  }
  controls.throttle = car.speed < targetSpeed;
  controls.brake = car.speed > targetSpeed + 12;
  if (std::abs(error) > 110 && car.speed < 15) {
    // The goal is behind: a tight turn at walking pace.
    controls.throttle = true;
    controls.brake = false;
  }
  return controls;
}

bool RouteDriver::Stuck(const CarView& car, bool throttling, float dt) {
  if (throttling && car.speed < kStuckSpeed)
    slowFor_ += dt;
  else
    slowFor_ = 0;
  if (slowFor_ < kStuckTime) return false;
  slowFor_ = 0;
  return true;
}

}  // namespace game::autoplay
