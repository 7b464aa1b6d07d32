#include "game/autoplay/route_driver.hpp"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

using engine::Vector3;

namespace {

constexpr float kReachRadius = 9;     // a route point counts as passed this close (m)
constexpr float kFullSteer = 25;      // degrees off course that hold the key all the time
constexpr float kStuckRadius = 3;     // metres a driving car must leave behind...
constexpr float kStuckTime = 2.0f;    // ...within this many seconds, or it counts as stuck
constexpr float kReverseTime = 1.2f;  // seconds backing out
constexpr float kHitDistance = 6.0f;  // metres between centres that mean a hit
constexpr float kChargeSpeed = 110;   // km/h at an enemy: a ram hurts by the speed it keeps
constexpr float kRunUp = 60;          // metres beyond the enemy to swing round for the next charge
constexpr float kCommit = 30;         // metres from the enemy where the charge goes flat out whatever the angle
constexpr float kTurnSlow = 2.5f;     // km/h slower per degree off the enemy, further out
constexpr float kGlancing = 2;        // metres beside an enemy's middle to aim at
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

Vector3 RouteDriver::InArea(Vector3 point, float margin) const {
  point.x = std::clamp(point.x, areaMin_.x + margin, areaMax_.x - margin);
  point.z = std::clamp(point.z, areaMin_.y + margin, areaMax_.y - margin);
  return point;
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
    if (next_ + 1 < points_.size() && Flat(aim - car.position) < 2 * kReachRadius)
      aim = (aim + points_[next_ + 1]) * 0.5f;
  } else if (goal) {
    aim = *goal;
    const float distance = Flat(aim - car.position);
    if (ram) {
      if (distance < kHitDistance && !runningUp_) {
        // Hit: drive on past it and swing round at a run-up point beyond, so that the next hit
        // is a fast one too, with no stop to back away.
        runningUp_ = true;
        runUpFor_ = 0;
        Vector3 on = car.forward;
        on.y = 0;
        on = glm::length(on) > 0.1f ? glm::normalize(on) : Vector3{0, 0, 1};
        runUpTo_ = InArea(aim + on * kRunUp, 20);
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
      if (!runningUp_) {
        // Lead a moving enemy by the time it takes to get there, and strike it a glancing blow
        // past its side: a car that stops dead in a crash does little damage.
        aim = InArea(aim + goalVelocity * std::min(distance / std::max(car.speed / 3.6f, 8.0f), 1.5f), 3);
        Vector3 to = aim - car.position;
        to.y = 0;
        if (glm::length(to) > 0.1f) {
          to = glm::normalize(to);
          const Vector3 side{to.z, 0, -to.x};
          aim += side * (HeadingError(car, aim) > 0 ? -kGlancing : kGlancing);
        }
      }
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
  // At an enemy flat out once it is dead ahead; turning, slow enough to turn.
  if (ram)
    targetSpeed = Flat(aim - car.position) < kCommit
                      ? kChargeSpeed
                      : std::clamp(kChargeSpeed - kTurnSlow * error, 35.0f, kChargeSpeed);
  Controls controls = Steer(car, aim, targetSpeed);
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
  // Stuck: driving, yet still within a few metres of where it was a while ago (pushing at a
  // wall or a pillar, or rocking against it).
  if (!throttling || Flat(car.position - stuckAt_) > kStuckRadius) {
    stuckAt_ = car.position;
    slowFor_ = 0;
    return false;
  }
  slowFor_ += dt;
  if (slowFor_ < kStuckTime) return false;
  slowFor_ = 0;
  return true;
}

}  // namespace game::autoplay
