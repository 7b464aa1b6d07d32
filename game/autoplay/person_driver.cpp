#include "game/autoplay/person_driver.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace game::autoplay {

using engine::Vector3;

namespace {

constexpr float kCruise = 90;                      // km/h on a straight with the arrow ahead
constexpr float kBend = 55;                        // km/h with the arrow half round
constexpr float kTurn = 25;                        // km/h turning round
constexpr float kNearGoal = 25;                    // metres from the goal where it slows to arrive
constexpr float kRoadLook = 24;                    // metres from the camera where the road ahead is looked at
constexpr float kRoadFan = 60, kRoadFanStep = 10;  // degrees either side of the view, and between looks
constexpr float kFullSteerWay = 30;                // degrees off the way that hold the key all the time
constexpr float kLeaveRoad = 45;                   // metres from the goal where the road no longer matters
constexpr float kSlowPerDegree = 1.2f;             // km/h slower per degree the way ahead bends
constexpr float kRampLook = 25;                    // metres ahead a ramp is seen coming
constexpr float kOverRamp = 2;                     // seconds held straight once one is seen
constexpr float kFastSteer = 70;                   // km/h over which the steering key is only tapped
constexpr float kHazardLook = 12;                  // metres ahead at least that fires are looked for
constexpr float kDodge = 25;                       // degrees of a swerve round one
constexpr float kStopped = 3;                      // km/h under which a driving car has stopped
constexpr float kStoppedTime = 1.5f;               // seconds stopped while driving: stuck
constexpr float kReverseTime = 1.2f;               // seconds backing out

bool Says(const std::string& text, const char* word) {
  std::string lower = text;
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find(word) != std::string::npos;
}

// A steer as the hands can give it: none, a little, half, or the key held.
float Coarse(float steer) {
  const float a = std::abs(steer);
  const float step = a < 0.12f ? 0 : a < 0.37f ? 0.25f : a < 0.75f ? 0.5f : 1;
  return steer < 0 ? -step : step;
}

}  // namespace

PersonDriver::PersonDriver(Eyes eyes, BotRandom& random)
    : eyes_(std::move(eyes)), random_(random), hunt_(eyes_.clear, eyes_.repair, eyes_.tipped) {}

Controls PersonDriver::Drive(const PlayerView& view, float dt) {
  now_ += dt;
  const Intent intent = Decide(view, dt);
  if (!(intent == decided_)) {
    decided_ = intent;
    lastDue_ = std::max(lastDue_, now_ + random_.Range(kReactMin, kReactMax));
    pending_.push_back({lastDue_, intent});
  }
  while (!pending_.empty() && pending_.front().due <= now_) {
    intent_ = pending_.front().intent;
    pending_.pop_front();
  }
  return Hands(dt);
}

Controls PersonDriver::Hands(float) {
  Controls keys;
  keys.throttle = intent_.throttle;
  keys.brake = intent_.brake;
  steerCredit_ += std::abs(intent_.steer);
  if (steerCredit_ >= 1) {
    steerCredit_ -= 1;
    keys.right = intent_.steer > 0;
    keys.left = intent_.steer < 0;
  }
  return keys;
}

Intent PersonDriver::Decide(const PlayerView& view, float dt) {
  Intent intent;
  if (Unstick(view, dt, intent)) return intent;
  const bool hunting = view.goalWord == "ENEMY" || Says(view.objective, "ram ") || Says(view.objective, "wreck");
  intent = hunting ? hunt_.Hunt(view, dt) : FollowArrow(view, dt);
  return intent;
}

bool PersonDriver::Unstick(const PlayerView& view, float dt, Intent& intent) {
  if (reverseFor_ > 0) {
    reverseFor_ -= dt;
    intent.brake = true;
    intent.steer = reverseSteer_;
    return true;
  }
  stoppedFor_ = decided_.throttle && view.speed < kStopped ? stoppedFor_ + dt : 0;
  if (stoppedFor_ < kStoppedTime) return false;
  stoppedFor_ = 0;
  reverseFor_ = kReverseTime;
  // Back out with the nose swinging towards the way to go.
  reverseSteer_ = view.goalBearing > 0 ? -1.0f : 1.0f;
  hunt_.Regroup();
  intent.brake = true;
  intent.steer = reverseSteer_;
  return true;
}

std::optional<float> PersonDriver::RoadWay(float bearing) const {
  // The ways across the view where the ground a little ahead is road; the one nearest the arrow.
  if (!eyes_.road) return std::nullopt;
  std::optional<float> best;
  for (float a = -kRoadFan; a <= kRoadFan; a += kRoadFanStep) {
    const float r = glm::radians(a);
    if (!eyes_.road(kRoadLook * std::cos(r), kRoadLook * std::sin(r))) continue;
    if (!best || std::abs(a - bearing) < std::abs(*best - bearing)) best = a;
  }
  return best;
}

std::optional<float> PersonDriver::Dodge(float speed) const {
  if (!eyes_.hazard) return std::nullopt;
  const float look = kHazardLook + 2 * speed / 3.6f;  // two seconds ahead and some
  if (eyes_.hazard(0, look) >= look) return std::nullopt;
  // The side whose way past is clear, the nearer one first.
  for (float a : {kDodge, -kDodge, 2 * kDodge, -2 * kDodge})
    if (eyes_.hazard(a, look) >= look) return a;
  return std::nullopt;
}

Intent PersonDriver::FollowArrow(const PlayerView& view, float dt) {
  Intent intent;
  if (!view.goalShown) {
    intent.brake = view.speed > 1;
    return intent;
  }
  const float bearing = view.goalBearing, off = std::abs(bearing);
  const bool arriving = view.goalWord != "NEXT" && view.goalDistance < kLeaveRoad;
  // The road where it goes the arrow's way; the arrow itself when it points round, when the goal
  // is close beside the road, or with no road in sight.
  const auto road = off <= 45 && !arriving ? RoadWay(bearing) : std::nullopt;
  const auto dodge = Dodge(view.speed);
  const float way = dodge ? *dodge : road ? *road : bearing;
  // A ramp ahead is taken straight: a turn on it, or in the air, rolls the car.
  straightFor_ = std::max(0.0f, straightFor_ - dt);
  if (off <= 45 && eyes_.ramp && eyes_.ramp(kRampLook) < kRampLook) straightFor_ = kOverRamp;
  // Fast, a held key would throw the car over: half the taps.
  const float most = view.speed > kFastSteer && !dodge ? 0.5f : 1.0f;
  intent.steer = straightFor_ > 0 && !dodge ? 0.0f : Coarse(std::clamp(way / kFullSteerWay, -most, most));
  float want = off <= 45 ? kCruise - std::abs(way) * kSlowPerDegree : kTurn;
  if (!road && off > 1 && off <= 45) want = std::min(want, kBend);
  if (dodge) want = std::min(want, kBend);
  if (arriving && view.goalDistance < kNearGoal) want = std::min(want, 40.0f);
  // A wall ahead closer than the car can stop from its speed: slow down.
  const float v = view.speed / 3.6f;
  if (eyes_.clear && eyes_.clear(0, 30) < 5 + v * v / 30) want = std::min(want, kTurn);
  want = std::max(want, kTurn);
  intent.throttle = view.speed < want;
  intent.brake = view.speed > want + 12;
  return intent;
}

}  // namespace game::autoplay
