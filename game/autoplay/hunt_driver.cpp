#include "game/autoplay/hunt_driver.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game::autoplay {

using engine::Vector3;

namespace {

constexpr float kChargeSpeed =
    115;  // km/h wanted at an enemy: a ram hurts by the speed it keeps, and harder rolls the car
constexpr float kTurnSpeed = 22;      // km/h of the tight turn towards the next enemy
constexpr float kAligned = 18;        // degrees off the enemy from which the turn becomes a charge
constexpr float kCommit = 30;         // metres from the enemy where the charge goes flat out whatever the angle
constexpr float kTurnSlow = 2.5f;     // km/h slower per degree off the enemy, further out
constexpr float kRunUp = 48;          // metres from the enemy wanted before turning for the next charge
constexpr float kStrikeSpeed = 85;    // km/h at least that a charge should strike with
constexpr float kPull = 6;            // m/s^2 a car gains flat out, about
constexpr float kDetourRoom = 20;     // metres of open ground wanted along a way round an obstacle
constexpr float kDetourSpeed = 40;    // km/h round it
constexpr int kWays = 12;             // ways looked along for open ground
constexpr float kLookRange = 60;      // metres looked along each
constexpr float kLookEvery = 0.5f;    // seconds between looks
constexpr float kBrake = 11;          // m/s^2 the brakes take off, a little under what they give
constexpr float kWallRoom = 6;        // metres kept between the nose and a wall when slowing for it
constexpr float kRunOnLimit = 6;      // seconds at most of running on after a blow
constexpr float kWoundedHealth = 45;  // an enemy this hurt falls to one more fast blow
constexpr float kLocked = 8;          // metres from the enemy after a whole run on: locked together
constexpr float kReverseTime = 1.2f;  // seconds backing out
// An enemy car's size (m) and how much of it a glancing blow takes.
constexpr float kEnemyHalfLength = 2.3f, kEnemyHalfWidth = 1.1f, kCarHalfWidth = 1.0f;
constexpr float kOverlap = 1.2f;
constexpr float kStraightIn = 7;    // metres from the enemy where a charge stops steering
constexpr float kCloseRange = 20;   // metres within which a charge from a standstill hurts little
constexpr float kLeadLimit = 2.0f;  // seconds ahead at most that an enemy's way is foreseen

Vector3 Flat(Vector3 v) {
  v.y = 0;
  const float length = FlatLength(v);
  return length > 1e-4f ? v / length : Vector3{0, 0, 1};
}

// Where the enemy will be when the car meets it, at the car's pace (a charging one at least).
Vector3 Intercept(const CarView& car, const EnemyView& enemy) {
  Vector3 r = enemy.position - car.position, u = enemy.velocity;
  r.y = u.y = 0;
  const float pace = std::max(car.speed / 3.6f, 15.0f);
  // |r + u t| = pace t: the first t >= 0.
  const float a = glm::dot(u, u) - pace * pace, b = 2 * glm::dot(r, u), c = glm::dot(r, r);
  float t = std::sqrt(c) / pace;
  if (std::abs(a) > 1e-3f) {
    const float disc = b * b - 4 * a * c;
    if (disc >= 0) {
      const float t1 = (-b - std::sqrt(disc)) / (2 * a), t2 = (-b + std::sqrt(disc)) / (2 * a);
      const float first = t1 >= 0 && (t1 < t2 || t2 < 0) ? t1 : t2;
      if (first >= 0) t = first;
    }
  }
  return enemy.position + enemy.velocity * std::min(t, kLeadLimit);
}

// A blow struck past the enemy's side: a car that hits it square stops dead and hurts it little,
// one that strikes it past its side keeps its speed, and the blow hurts by that speed.
// `side` is + for the enemy's right as the car sees it, - for its left. The car's corner takes
// the enemy's edge: the offset is half of each car's width across the way in, less an overlap.
Vector3 Glancing(const CarView& car, const EnemyView& enemy, const Vector3& at, float side) {
  const Vector3 to = Flat(at - car.position);
  const Vector3 across{to.z, 0, -to.x};
  const Vector3 nose = Flat(enemy.forward);
  const Vector3 flank{nose.z, 0, -nose.x};
  const float enemyHalf =
      std::abs(glm::dot(across, nose)) * kEnemyHalfLength + std::abs(glm::dot(across, flank)) * kEnemyHalfWidth;
  return at + across * (side * (kCarHalfWidth + enemyHalf - kOverlap));
}

}  // namespace

HuntDriver::HuntDriver(Clearance clearance) : clearance_(std::move(clearance)) {}

void HuntDriver::Regroup() {
  phase_ = Phase::Turn;
  phaseFor_ = 0;
  target_ = -1;
}

const EnemyView* HuntDriver::Pick(const CarView& car, const std::vector<EnemyView>& enemies) const {
  // The one reached soonest: the way there, the turn to face it, and a blow or two more for a
  // fresh one than for a wounded one.
  const EnemyView* best = nullptr;
  float bestCost = 0;
  for (const auto& enemy : enemies) {
    const float cost = FlatLength(enemy.position - car.position) / 20 +
                       std::abs(HeadingError(car, enemy.position)) / 90 + (enemy.health > kWoundedHealth ? 1.0f : 0.0f);
    if (!best || cost < bestCost) {
      best = &enemy;
      bestCost = cost;
    }
  }
  return best;
}

float HuntDriver::Ahead(const CarView& car, float range) const {
  return clearance_ ? clearance_(car.position, Flat(car.forward), range) : range;
}

Controls HuntDriver::Hunt(const CarView& car, const std::vector<EnemyView>& enemies, float dt) {
  return Step(car, enemies, dt, 0);
}

Controls HuntDriver::Step(const CarView& car, const std::vector<EnemyView>& enemies, float dt, int depth) {
  phaseFor_ += dt;
  const EnemyView* enemy = Track(car, enemies);
  if (!enemy) {
    Controls stop;
    stop.brake = car.speed > 1;
    return stop;
  }
  const Sight sight = Look(car, *enemy);
  EndSpell(sight);
  // A change of phase looks again at once, a couple of times at most per frame.
  const bool again = depth < 2;
  if (phase_ == Phase::RunOn) {
    if (RoomForRunUp(sight) && again) return Step(car, enemies, 0, depth + 1);
    return RunOn(car, sight);
  }
  if (phase_ == Phase::Turn) {
    if (auto round = GoRound(car, sight, dt)) return *round;
    ChooseFromTurn(car, sight);
    if (phase_ == Phase::RunOn && again) return Step(car, enemies, 0, depth + 1);
  }
  if (phase_ == Phase::Reverse) return Back();
  return CloseIn(car, sight, dt);
}

const EnemyView* HuntDriver::Track(const CarView& car, const std::vector<EnemyView>& enemies) {
  const EnemyView* enemy = nullptr;
  for (const auto& e : enemies)
    if (e.id == target_) enemy = &e;
  if (!enemy) {
    enemy = Pick(car, enemies);
    if (!enemy) {
      target_ = -1;
      return nullptr;
    }
    target_ = enemy->id;
    targetHealth_ = enemy->health;
    if (phase_ == Phase::Charge) Enter(Phase::Turn);
  }
  return enemy;
}

HuntDriver::Sight HuntDriver::Look(const CarView& car, const EnemyView& enemy) {
  Sight s;
  s.enemy = &enemy;
  s.struck = enemy.health < targetHealth_ - 0.5f;
  targetHealth_ = enemy.health;
  s.v = car.speed / 3.6f;
  s.distance = FlatLength(enemy.position - car.position);
  s.lead = Intercept(car, enemy);
  s.error = HeadingError(car, s.lead);
  const float turnV = kTurnSpeed / 3.6f;
  s.turning = s.v <= turnV + 1.5f;
  s.braking = std::max(0.0f, (s.v * s.v - turnV * turnV) / (2 * kBrake));
  s.wallAhead = Ahead(car, s.braking + kWallRoom + 2) < s.braking + kWallRoom;
  return s;
}

void HuntDriver::EndSpell(const Sight& s) {
  if (phase_ == Phase::Reverse && phaseFor_ >= kReverseTime) Enter(Phase::Turn);
  if (phase_ != Phase::Charge) return;
  const bool missed = (s.distance < 10 && std::abs(s.error) > 70) || (s.distance < 30 && std::abs(s.error) > 100);
  if (s.struck || missed) {
    cornered_ = false;
    EnterRunOn();
  }
}

bool HuntDriver::RoomForRunUp(const Sight& s) {
  // Room for the next run-up: into open ground away from the enemy until far enough to be at
  // turning pace there, or until a wall is near; then turn.
  if (s.wallAhead) cornered_ = true;
  if (phaseFor_ > kRunOnLimit && s.distance < kLocked) {
    // Circling with the enemy at its side, the two locked together: back out of it.
    BackOut(s.error);
    return true;
  }
  if (!s.turning || !(s.distance >= kRunUp || cornered_ || phaseFor_ > kRunOnLimit)) return false;
  // The next run goes at whichever enemy is best placed now.
  Enter(Phase::Turn);
  target_ = -1;
  return true;
}

Controls HuntDriver::RunOn(const CarView& car, const Sight& s) {
  if (phaseFor_ >= nextLook_) {
    nextLook_ = phaseFor_ + kLookEvery;
    way_ = OpenWay(car, s.enemy->position);
  }
  Controls run = keys_.StickToward(car, car.position + way_ * 30.0f, kChargeSpeed);
  const bool slowDown = cornered_ || s.distance + s.braking >= kRunUp;
  // Going backwards (the blow turned the car round) the throttle is the brake.
  const bool backwards = car.forwardSpeed < -2;
  run.throttle = slowDown ? backwards : true;
  run.brake = slowDown && !backwards;
  return run;
}

std::optional<Controls> HuntDriver::GoRound(const CarView& car, const Sight& s, float dt) {
  // Nothing fixed (a ramp, a wall, a pillar) on the way in; else round it.
  const Vector3 los = Flat(s.enemy->position - car.position);
  const bool clear = !clearance_ || clearance_(car.position, los, s.distance) >= s.distance - 3;
  if (clear) {
    detouring_ = false;
    return std::nullopt;
  }
  if (phaseFor_ >= nextLook_ || !detouring_) {
    nextLook_ = phaseFor_ + kLookEvery;
    way_ = Detour(car, los);
  }
  detouring_ = true;
  Controls round = keys_.StickToward(car, car.position + way_ * 30.0f, kDetourSpeed);
  if (stuck_.Stuck(car, round.throttle, dt)) BackOut(HeadingError(car, car.position + way_));
  return round;
}

void HuntDriver::ChooseFromTurn(const CarView& car, const Sight& s) {
  // A charge from here: the speed it would strike with, flat out all the way.
  const float ahead = std::max(car.forwardSpeed / 3.6f, 0.0f);
  const float strike = std::sqrt(ahead * ahead + 2 * kPull * s.distance) * 3.6f;
  // Cornered, a charge from afar is the best there is; from close by it only pushes.
  const bool pressed = cornered_ && s.distance > kCloseRange;
  const float off = std::abs(s.error);
  if (off < kAligned && (strike >= kStrikeSpeed || pressed)) {
    Enter(Phase::Charge);
    // The side stays for the whole charge: passing the side the car comes from.
    side_ = s.error > 0 ? -1.0f : 1.0f;
  } else if (cornered_ && !pressed && Ahead(car, kWallRoom + 4) < kWallRoom + 2) {
    // Nose to a wall with the enemy close: back off the wall before running on.
    cornered_ = false;
    BackOut(s.error);
  } else if (strike < kStrikeSpeed && !pressed && (off < kAligned || off > 45)) {
    // Too close to strike hard, and a chasing enemy would only circle: get room first.
    cornered_ = false;
    EnterRunOn();
  } else if (off > 60 && Ahead(car, kWallRoom + 4) < kWallRoom + 2) {
    // Nose to a wall and the enemy well round: back round towards it first.
    BackOut(s.error);
  }
}

Controls HuntDriver::Back() const {
  Controls back;
  back.brake = true;
  back.stick = true;
  back.steer = reverseSteer_;
  return back;
}

Controls HuntDriver::CloseIn(const CarView& car, const Sight& s, float dt) {
  Controls controls;
  if (phase_ == Phase::Charge) {
    // Flat out once it is dead ahead; turning, slow enough to turn.
    const float want = s.distance < kCommit
                           ? kChargeSpeed
                           : std::clamp(kChargeSpeed - kTurnSlow * std::abs(s.error), 35.0f, kChargeSpeed);
    controls = keys_.StickToward(car, Glancing(car, *s.enemy, s.lead, side_), want);
    // The last metres straight: a car turning as it strikes rolls over the enemy.
    if (s.distance < kStraightIn) controls.steer = 0;
  } else {
    controls = keys_.StickToward(car, s.lead, kTurnSpeed);
  }
  // Back out with the nose swinging towards the enemy.
  if (stuck_.Stuck(car, controls.throttle, dt)) BackOut(s.error);
  return controls;
}

void HuntDriver::BackOut(float error) {
  Enter(Phase::Reverse);
  reverseSteer_ = error > 0 ? -1.0f : 1.0f;
}

void HuntDriver::Enter(Phase phase) {
  phase_ = phase;
  phaseFor_ = 0;
  stuck_.Reset();  // each phase judges being stuck afresh
}

void HuntDriver::EnterRunOn() {
  Enter(Phase::RunOn);
  nextLook_ = 0;
}

Vector3 HuntDriver::Detour(const CarView& car, const Vector3& toward) const {
  // Of the ways round the car with room to drive, the one nearest the enemy's bearing; boxed in,
  // the most open one.
  Vector3 best = Flat(car.forward), roomiest = best;
  float bestAlong = -2, mostRoom = -1;
  for (int i = 0; i < kWays; ++i) {
    const float angle = glm::radians(360.0f * static_cast<float>(i) / kWays);
    const Vector3 way{std::sin(angle), 0, std::cos(angle)};
    const float open = clearance_ ? clearance_(car.position, way, kLookRange) : kLookRange;
    if (open > mostRoom) {
      mostRoom = open;
      roomiest = way;
    }
    if (open >= kDetourRoom && glm::dot(way, toward) > bestAlong) {
      bestAlong = glm::dot(way, toward);
      best = way;
    }
  }
  return bestAlong > -2 ? best : roomiest;
}

Vector3 HuntDriver::OpenWay(const CarView& car, const Vector3& enemy) const {
  // Of a ring of ways round the car: the one with the most open ground, away from the enemy,
  // and not far round from where the car is going (it turns slowly at speed).
  const Vector3 nose = Flat(car.forward), away = Flat(car.position - enemy);
  Vector3 best = nose;
  float bestScore = -1e9f;
  for (int i = 0; i < kWays; ++i) {
    const float angle = glm::radians(360.0f * static_cast<float>(i) / kWays);
    const Vector3 way{std::sin(angle), 0, std::cos(angle)};
    const float open = clearance_ ? clearance_(car.position, way, kLookRange) : kLookRange;
    const float score = open + 15 * glm::dot(way, away) + 10 * glm::dot(way, nose);
    if (score > bestScore) {
      bestScore = score;
      best = way;
    }
  }
  return best;
}

}  // namespace game::autoplay
