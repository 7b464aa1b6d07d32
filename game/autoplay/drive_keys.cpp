#include "game/autoplay/drive_keys.hpp"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

using engine::Vector3;

namespace {

constexpr float kFullSteer = 25;  // degrees off course that hold the key all the time
constexpr float kFullStick = 15;  // degrees off course that push the stick all the way

}  // namespace

float FlatLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

float HeadingError(const CarView& car, const Vector3& aim) {
  const Vector3 to = aim - car.position;
  if (FlatLength(to) < 1e-3f) return 0;
  const float want = std::atan2(to.x, to.z);
  const float have = std::atan2(car.forward.x, car.forward.z);
  float error = glm::degrees(want - have);
  while (error > 180) error -= 360;
  while (error < -180) error += 360;
  return error;
}

Controls DriveKeys::Toward(const CarView& car, const Vector3& aim, float targetSpeed) {
  Controls controls;
  const float error = HeadingError(car, aim);
  steerCredit_ += std::min(std::abs(error) / kFullSteer, 1.0f);
  if (steerCredit_ >= 1 && std::abs(error) > 1) {
    steerCredit_ -= 1;
    controls.right = error > 0;
    controls.left = error < 0;
  }
  // Going backwards (a crash can turn the car round) the throttle is what slows it.
  controls.throttle = car.forwardSpeed < targetSpeed;
  controls.brake = car.forwardSpeed > targetSpeed + 12;
  if (std::abs(error) > 110 && car.speed < 15) {
    // The goal is behind: a tight turn at walking pace.
    controls.throttle = true;
    controls.brake = false;
  }
  return controls;
}

}  // namespace game::autoplay

namespace game::autoplay {

Controls DriveKeys::StickToward(const CarView& car, const Vector3& aim, float targetSpeed) {
  Controls controls = Toward(car, aim, targetSpeed);
  controls.left = controls.right = false;
  controls.stick = true;
  controls.steer = std::clamp(HeadingError(car, aim) / kFullStick, -1.0f, 1.0f);
  return controls;
}

}  // namespace game::autoplay
