#include "game/autoplay/flight_driver.hpp"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

using engine::Vector3;

namespace {

constexpr float kGravity = 9.81f;
constexpr float kCruiseHeight = 90;  // m above the runway: clear of masts and ridges
constexpr float kGlide = 0.122f;     // the glide path's slope (7 degrees)
constexpr float kJoin = 760;         // m before the touchdown point where the centre line is joined
constexpr float kTouchdownIn = 35;   // m from the runway's end to the touchdown point
constexpr float kRotateSpeed = 30;   // m/s: the nose comes up for the take-off
constexpr float kCruiseSpeed = 42;
constexpr float kApproachSpeed = 33;
constexpr float kFlareHeight = 10;    // m above the runway
constexpr float kPassRadius = 45;     // a way point counts as flown through this close (m)
constexpr float kLiftSpeed = 32;      // the speed from which the wings carry the plane in level flight
constexpr float kPitchRate = 0.785f;  // rad/s of nose travel at full stick
constexpr float kStability = 1.5f;    // how fast the nose swings onto the flight path (1/s)
constexpr float kEnginePower = 10;    // m/s^2 at full throttle
constexpr float kDrag = 0.0012f;

float Flat(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }
Vector3 FlatUnit(Vector3 v) {
  v.y = 0;
  const float length = glm::length(v);
  return length > 1e-4f ? v / length : Vector3{0, 0, 1};
}
// Signed degrees from the plane's heading to the way to `aim`: + is to the right.
float HeadingError(const PlaneView& plane, const Vector3& aim) {
  const Vector3 to = aim - plane.position;
  if (Flat(to) < 1e-3f) return 0;
  float error = glm::degrees(std::atan2(to.x, to.z) - std::atan2(plane.forward.x, plane.forward.z));
  while (error > 180) error -= 360;
  while (error < -180) error += 360;
  return error;
}

}  // namespace

FlightDriver::FlightDriver(std::vector<Vector3> waypoints, const RunwayView& runway)
    : waypoints_(std::move(waypoints)), runway_(runway), groundY_(runway.centre.y) {
  runway_.along = FlatUnit(runway_.along);
}

void FlightDriver::ChooseLandingEnd(const PlaneView& plane) {
  // Land along the way the plane comes from: towards the runway's far end.
  way_ = glm::dot(runway_.centre - plane.position, runway_.along) >= 0 ? runway_.along : -runway_.along;
  touchdown_ = runway_.centre - way_ * (runway_.length * 0.5f - kTouchdownIn);
  endChosen_ = true;
}

FlightControls FlightDriver::Fly(const PlaneView& plane, float dt) {
  if (dt <= 0) return {};  // paused under a panel
  while (next_ < waypoints_.size() && Flat(waypoints_[next_] - plane.position) < kPassRadius) ++next_;
  Stick stick;
  switch (phase_) {
    case Phase::TakeOff: stick = TakeOff(plane); break;
    case Phase::Cruise: stick = Cruise(plane); break;
    case Phase::Approach: stick = Approach(plane); break;
    case Phase::Rollout: stick = Rollout(plane); break;
  }
  return Press(stick, plane);
}

FlightDriver::Stick FlightDriver::TakeOff(const PlaneView& plane) {
  const Vector3 ahead = plane.position + FlatUnit(plane.forward) * 200.0f;
  const float height = plane.position.y - groundY_;
  Stick stick;
  if (plane.grounded) {
    stick.lever = 1;
    stick.yaw = 0;
    const float speed = glm::dot(plane.velocity, plane.forward);
    stick.pitch = speed > kRotateSpeed ? 0.6f : 0.0f;
    return stick;
  }
  stick = Steer(plane, 0.3f, ahead, kCruiseSpeed, 5);
  stick.lever = 1;
  if (height > 20) phase_ = Phase::Cruise;
  return stick;
}

FlightDriver::Stick FlightDriver::Cruise(const PlaneView& plane) {
  const float height = plane.position.y - groundY_;
  const float climb = std::clamp(0.025f * (kCruiseHeight - height), -0.2f, 0.3f);
  if (next_ < waypoints_.size()) return Steer(plane, climb, waypoints_[next_], kCruiseSpeed, 40);
  if (!endChosen_) ChooseLandingEnd(plane);
  const Vector3 from = plane.position - touchdown_;
  const float s = glm::dot(from, way_);
  const Vector3 side{way_.z, 0, -way_.x};
  const float e = glm::dot(from, side);
  const float offCourse =
      std::abs(glm::degrees(std::acos(std::clamp(glm::dot(FlatUnit(plane.forward), way_), -1.0f, 1.0f))));
  const Vector3 join = touchdown_ - way_ * kJoin;
  // On the centre line far out and heading along it, or at the joining point: the approach.
  if ((s < -300 && std::abs(e) < 60 && offCourse < 45) || Flat(join - plane.position) < 100) {
    phase_ = Phase::Approach;
    return Approach(plane);
  }
  return Steer(plane, climb, join, kCruiseSpeed, 40);
}

FlightDriver::Stick FlightDriver::Approach(const PlaneView& plane) {
  const Vector3 from = plane.position - touchdown_;
  const float s = glm::dot(from, way_);
  const Vector3 side{way_.z, 0, -way_.x};
  const float e = glm::dot(from, side);
  const float height = plane.position.y - groundY_;
  if (plane.grounded) {
    phase_ = Phase::Rollout;
    return Rollout(plane);
  }
  // Not lined up near the runway, or past its end in the air: go round.
  if ((s > -150 && std::abs(e) > 25) || s > runway_.length - 2 * kTouchdownIn - 40) {
    phase_ = Phase::Cruise;
    return Cruise(plane);
  }
  // Chase a point on the centre line ahead: a far-off plane cuts in, a near one settles on it.
  const Vector3 aim = touchdown_ + way_ * (s + 220);
  const float path = std::clamp(-s * kGlide, 0.0f, kCruiseHeight);
  float climb = std::clamp((s < 0 && path < kCruiseHeight ? -kGlide : 0.0f) + 0.02f * (path - height), -0.22f, 0.25f);
  float speed = kApproachSpeed;
  float maxBank = height < 3 * kFlareHeight ? 12.0f : 35.0f;
  if (height < kFlareHeight) {
    // The flare: sink slower and slower towards the wheels.
    const float sink = 0.9f + 0.2f * height;
    const float v = std::max(10.0f, glm::length(plane.velocity));
    climb = std::max(climb, -sink / v);
    speed = kApproachSpeed - 3;
    maxBank = 5;
  }
  Stick stick = Steer(plane, climb, aim, speed, maxBank);
  return stick;
}

FlightDriver::Stick FlightDriver::Rollout(const PlaneView& plane) {
  Stick stick;
  stick.lever = 0;
  stick.airBrake = true;
  const Vector3 from = plane.position - touchdown_;
  const float s = glm::dot(from, way_);
  const float speed = glm::length(plane.velocity);
  if (speed > 1) stick.yaw = std::clamp(HeadingError(plane, touchdown_ + way_ * (s + 40)) / 10.0f, -1.0f, 1.0f);
  return stick;
}

FlightDriver::Stick FlightDriver::Steer(const PlaneView& plane, float climb, const Vector3& aim, float speed,
                                        float maxBank) {
  Stick stick;
  const float v = std::max(1.0f, glm::length(plane.velocity));
  const Vector3 path = plane.velocity / v;
  const float gamma = std::asin(std::clamp(path.y, -1.0f, 1.0f));
  const float bank = std::asin(std::clamp(-plane.right.y, -1.0f, 1.0f));
  const float attack = -glm::dot(path, plane.up);
  const float forward = glm::dot(plane.velocity, plane.forward);
  const float ratio = std::clamp(forward / kLiftSpeed, 0.3f, 1.0f);
  // The angle of attack that holds the path (slow or banked, the wings need more), plus what
  // bends the path towards the wanted climb.
  const float trim = (std::cos(gamma) / (ratio * ratio * std::max(0.5f, std::cos(bank))) - 1) / 5;
  const float wanted = std::clamp(trim + v / (5 * kGravity) * 1.2f * (climb - gamma), -0.12f, 0.3f);
  const float authority = std::clamp(forward / 28.0f, 0.2f, 1.0f);
  stick.pitch = std::clamp((kStability * attack + 3.0f * (wanted - attack)) / kPitchRate / authority, -1.0f, 1.0f);

  const float error = HeadingError(plane, aim);
  const float wantBank = std::clamp(error * 1.5f, -maxBank, maxBank);
  stick.roll = std::clamp((wantBank - glm::degrees(bank)) / 30.0f, -1.0f, 1.0f);
  stick.yaw = std::clamp(error / 20.0f, -0.5f, 0.5f);

  const float thrust = kDrag * v * v + kGravity * std::sin(climb) + 0.6f * (speed - forward);
  stick.lever = std::clamp(thrust / kEnginePower, 0.0f, 1.0f);
  return stick;
}

FlightControls FlightDriver::Press(const Stick& stick, const PlaneView& plane) {
  // Sigma-delta: press when what is owed reaches half a press, so the presses average the stick.
  auto press = [](float& owed, float want, bool& plus, bool& minus) {
    owed = std::clamp(owed + want, -1.5f, 1.5f);
    if (owed >= 0.5f) {
      plus = true;
      owed -= 1;
    } else if (owed <= -0.5f) {
      minus = true;
      owed += 1;
    }
  };
  FlightControls controls;
  press(pitchOwed_, stick.pitch, controls.pitchUp, controls.pitchDown);
  press(rollOwed_, stick.roll, controls.rollRight, controls.rollLeft);
  press(yawOwed_, stick.yaw, controls.yawRight, controls.yawLeft);
  controls.throttleUp = plane.lever < stick.lever - 0.02f;
  controls.throttleDown = plane.lever > stick.lever + 0.02f;
  controls.airBrake = stick.airBrake;
  return controls;
}

}  // namespace game::autoplay
