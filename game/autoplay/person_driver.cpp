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
constexpr float kSlowPerDegree = 1.8f;             // km/h slower per degree the way ahead lies off the nose
constexpr float kOverRamp = 2;                     // seconds held straight once on one
constexpr float kFastSteer = 70;                   // km/h over which the steering key is only tapped
constexpr float kHazardLook = 12;                  // metres ahead at least that fires are looked for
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
    : eyes_(std::move(eyes)),
      reaction_(random),
      hunt_(eyes_.clear, eyes_.repair, eyes_.tipped, eyes_.heel, eyes_.reach) {}

Controls PersonDriver::Drive(const PlayerView& view, float dt) {
  reaction_.Step(Decide(view, dt), dt);
  // The button is pressed once the hands get to it; the press takes while it is not yet usable.
  if (!reaction_.acting().reset)
    resetPressed_ = false;
  else if (!resetPressed_ && eyes_.reset)
    resetPressed_ = eyes_.reset();
  return Hands(dt);
}

Controls PersonDriver::Hands(float) {
  Controls keys;
  keys.throttle = reaction_.acting().throttle;
  keys.brake = reaction_.acting().brake;
  steerCredit_ += std::abs(reaction_.acting().steer);
  if (steerCredit_ >= 1) {
    steerCredit_ -= 1;
    keys.right = reaction_.acting().steer > 0;
    keys.left = reaction_.acting().steer < 0;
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
  stoppedFor_ = reaction_.decided().throttle && view.speed < kStopped ? stoppedFor_ + dt : 0;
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

namespace {

constexpr float kCarAhead = 7;                    // metres from the eye to the car, as the chase view shows it
constexpr float kRoadAheadTime = 0.8f;            // seconds ahead (and kRoadLook) where the eyes are on the road
constexpr float kBendAheadTime = 1.6f;            // seconds further where the eyes look for the road's bends
constexpr float kSlowPerBend = 1.4f;              // km/h slower per degree the road further on bends from the road near
constexpr float kFireAheadTime = 2.2f;            // seconds ahead that fires are looked out for
constexpr float kFireLookMax = 70;                // metres: further, a fire is a speck
constexpr float kDodgeStep = 3, kDodgeMost = 40;  // degrees between the ways tried round a fire, and the widest
constexpr float kRampSeen = 40;                   // metres from the eye at which a ramp ahead is made out
constexpr float kOnRamp = kCarAhead + 4;          // ... and at which the car is on it
constexpr float kRampSpeed = 75;                  // km/h over a ramp: the jump lands on the wheels
constexpr float kRampSteer = 0.25f;               // the most steer close to a ramp
constexpr float kRampClose = 20;                  // metres from the eye where a ramp is close
constexpr float kRampLinedUp = 4;                 // degrees from the nose to the road's middle: lined up
constexpr float kRampLining = 40;                 // km/h while lining up
constexpr float kRoadFanFine = kRoadFanStep / 8;  // degrees between the looks across the road, to a metre or so
constexpr float kSteerMiss = 6;                   // metres off the way looked along that hold the key all the time

// The stretch of road across the view `look` metres ahead of the eye (degrees off the view, from
// its left edge to its right): of the stretches side by side there, the one nearest `bearing`.
struct RoadSpan {
  float from, to;
};
std::optional<RoadSpan> RoadRun(const Eyes& eyes, float bearing, float look) {
  if (!eyes.road) return std::nullopt;
  std::optional<RoadSpan> best;
  float bestMiss = 0;
  std::optional<float> runFrom;
  auto close = [&](float from, float to) {
    const float miss = bearing < from ? from - bearing : bearing > to ? bearing - to : 0;
    if (!best || miss < bestMiss) {
      best = RoadSpan{from, to};
      bestMiss = miss;
    }
  };
  for (float a = -kRoadFan; a <= kRoadFan + 0.01f; a += kRoadFanFine) {
    const float r = glm::radians(a);
    const bool road = eyes.road(look * std::cos(r), look * std::sin(r));
    if (road && !runFrom) runFrom = a;
    if (!road && runFrom) {
      close(*runFrom, a - kRoadFanFine);
      runFrom.reset();
    }
  }
  if (runFrom) close(*runFrom, kRoadFan);
  return best;
}

}  // namespace

std::optional<float> PersonDriver::RoadWay(float bearing, float look) const {
  const auto run = RoadRun(eyes_, bearing, look);
  if (!run) return std::nullopt;
  return (run->from + run->to) / 2;
}

std::optional<float> PersonDriver::Dodge(float speed) const {
  // A fire or explosive in the band the car would drive along `wanted_`: the way past it nearest
  // that one, the road's ways first; with no way clear, the one with the most room.
  if (!eyes_.hazard) return std::nullopt;
  const float look = std::min(kFireLookMax, kHazardLook + kFireAheadTime * speed / 3.6f);
  if (eyes_.hazard(wanted_, look) >= look) return std::nullopt;
  std::optional<float> offRoad;
  float roomiest = wanted_, room = 0;
  for (float step = kDodgeStep; step <= kDodgeMost; step += kDodgeStep)
    for (float way : {wanted_ + step, wanted_ - step}) {
      const float clear = eyes_.hazard(way, look);
      if (clear > room) {
        room = clear;
        roomiest = way;
      }
      if (clear < look) continue;
      // A step wider still where that is clear too: a fire is given room, not grazed.
      const float wider = way + (way > wanted_ ? kDodgeStep : -kDodgeStep);
      const float pass = eyes_.hazard(wider, look) >= look ? wider : way;
      const float r = glm::radians(pass), ahead = std::min(look, kRoadLook + kCarAhead);
      if (!eyes_.road || eyes_.road(ahead * std::cos(r), ahead * std::sin(r))) return pass;
      if (!offRoad) offRoad = pass;
    }
  return offRoad ? offRoad : std::optional<float>(roomiest);
}

Intent PersonDriver::FollowArrow(const PlayerView& view, float dt) {
  Intent intent;
  if (!view.goalShown) {
    intent.brake = view.speed > 1;
    return intent;
  }
  const float bearing = view.goalBearing, off = std::abs(bearing), v = view.speed / 3.6f;
  const bool arriving = view.goalWord != "NEXT" && view.goalDistance < kLeaveRoad;
  // The middle of the road where it goes the arrow's way, looked at further ahead the faster the
  // car goes; the arrow itself when it points round, when the goal is close beside the road, or
  // with no road in sight. Further on, the road's bend, to slow for it in time.
  const float near = kRoadLook + kRoadAheadTime * v;
  const auto span = off <= 45 && !arriving ? RoadRun(eyes_, bearing, near) : std::nullopt;
  const bool onRoad = span.has_value();
  const float road = onRoad ? (span->from + span->to) / 2 : bearing;
  const auto further = onRoad ? RoadRun(eyes_, road, near + kBendAheadTime * v) : std::nullopt;
  const float bend = further ? std::abs((further->from + further->to) / 2 - road) : 0.0f;
  wanted_ = road;
  // Fires on one half of the road ahead: the other half, away from where they land.
  const float fireLook = std::min(kFireLookMax, kHazardLook + kFireAheadTime * v);
  if (onRoad && eyes_.hazard) {
    const float quarter = (span->to - span->from) / 4;
    const bool left = eyes_.hazard(road - quarter, fireLook) < fireLook;
    const bool right = eyes_.hazard(road + quarter, fireLook) < fireLook;
    if (left != right) wanted_ = road + (left ? quarter : -quarter);
  }
  const auto dodge = Dodge(view.speed);
  const float way = dodge ? *dodge : wanted_;
  const bool cornered = dodge && eyes_.hazard(way, fireLook) < fireLook;
  // A ramp ahead is lined up with gently and taken straight: a turn on it, or in the air, rolls
  // the car.
  straightFor_ = std::max(0.0f, straightFor_ - dt);
  const float ramp = off <= 45 && eyes_.ramp ? eyes_.ramp(kRampSeen) : kRampSeen;
  if (ramp < kOnRamp) straightFor_ = kOverRamp;
  const bool rampAhead = ramp < kRampSeen || straightFor_ > 0;
  // The keys turn the car's nose, as the view shows it turned (the view swings round after it),
  // by how far the point looked at lies off it in metres: the further the look, the smaller the
  // angle for the same miss.
  const float fromNose = std::remainder(way - (eyes_.nose ? eyes_.nose() : 0.0f), 360.0f);
  const bool linedUp = std::abs(fromNose) < kRampLinedUp;
  // Fast, a held key would throw the car over: half the taps. Close to a ramp, small ones.
  float most = view.speed > kFastSteer && !dodge ? 0.5f : 1.0f;
  if (rampAhead && !dodge) most = ramp < kRampClose ? kRampSteer : 0.5f;
  const float look = onRoad ? near - kCarAhead : kRoadLook;
  const float miss = look * std::sin(glm::radians(std::clamp(fromNose, -80.0f, 80.0f))) / kSteerMiss;
  const float steer = std::abs(miss) > std::abs(fromNose / kFullSteerWay) ? miss : fromNose / kFullSteerWay;
  intent.steer = straightFor_ > 0 && !dodge ? 0.0f : Coarse(std::clamp(steer, -most, most));
  float want = off <= 45 ? kCruise - std::abs(fromNose) * kSlowPerDegree : kTurn;
  // More turn wanted than the keys give at this speed: slower, until they do.
  if (std::abs(steer) > most && !rampAhead) want = std::min(want, kFastSteer - 10);
  if (!onRoad && off > 1 && off <= 45) want = std::min(want, kBend);
  want = std::min(want, kCruise - bend * kSlowPerBend);
  if (dodge) want = std::min(want, kBend);
  if (cornered) want = kTurn;
  // A ramp not lined up with yet: slow, to line up in time.
  if (rampAhead) want = std::min(want, linedUp || straightFor_ > 0 ? kRampSpeed : kRampLining);
  if (arriving && view.goalDistance < kNearGoal) want = std::min(want, 40.0f);
  // A wall ahead closer than the car can stop from its speed: slow down.
  if (eyes_.clear && eyes_.clear(0, 30) < 5 + v * v / 30) want = std::min(want, kTurn);
  want = std::max(want, kTurn);
  intent.throttle = view.speed < want;
  intent.brake = view.speed > want + (cornered ? 3 : 12);
  return intent;
}

}  // namespace game::autoplay
