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

PersonDriver::PersonDriver(Eyes eyes, BotRandom& random) : eyes_(std::move(eyes)), random_(random) {
  hunter_ = HuntDriver([this](const Vector3&, const Vector3& direction, float range) {
    // The hunter thinks on the radar's face, the car at its centre; the eyes see from the camera.
    const float degrees = glm::degrees(std::atan2(direction.x, direction.z)) - noseDegrees_;
    return eyes_.clear ? eyes_.clear(std::remainder(degrees, 360.0f), range) : range;
  });
}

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
  intent = hunting ? Hunt(view, dt) : FollowArrow(view);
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
  hunter_.Regroup();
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

Intent PersonDriver::FollowArrow(const PlayerView& view) {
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
  const float way = road ? *road : bearing;
  intent.steer = Coarse(std::clamp(way / kFullSteerWay, -1.0f, 1.0f));
  float want = off <= 45 ? kCruise - std::abs(way) * 1.2f : kTurn;
  if (!road && off > 1 && off <= 45) want = std::min(want, kBend);
  if (arriving && view.goalDistance < kNearGoal) want = std::min(want, 40.0f);
  // A wall ahead closer than the car can stop from its speed: slow down.
  const float v = view.speed / 3.6f;
  if (eyes_.clear && eyes_.clear(0, 30) < 5 + v * v / 30) want = std::min(want, kTurn);
  want = std::max(want, kTurn);
  intent.throttle = view.speed < want;
  intent.brake = view.speed > want + 12;
  return intent;
}

Intent PersonDriver::Hunt(const PlayerView& view, float dt) {
  // On the radar's face: the car at the centre, the enemies at their blips.
  noseDegrees_ = glm::degrees(std::atan2(view.noseOnRadar.x, view.noseOnRadar.y));
  CarView car{{0, 0, 0}, {view.noseOnRadar.x, 0, view.noseOnRadar.y}, view.speed, view.speed};
  std::vector<EnemyView> enemies;
  for (const auto& blip : view.blips) {
    if (!blip.enemy) continue;
    EnemyView enemy;
    enemy.id = blip.id;
    enemy.position = {blip.offset.x, 0, blip.offset.y};
    enemies.push_back(enemy);
  }
  if (enemies.empty() && view.goalShown) {
    // No enemy radar: the goal arrow points at the nearest one.
    const float way = glm::radians(noseDegrees_ + view.goalBearing);
    EnemyView enemy;
    enemy.position = Vector3{std::sin(way), 0, std::cos(way)} * view.goalDistance;
    enemies.push_back(enemy);
  }
  const Controls c = hunter_.Hunt(car, enemies, dt);
  Intent intent;
  intent.throttle = c.throttle;
  intent.brake = c.brake;
  intent.steer = c.stick ? Coarse(c.steer) : c.right ? 1.0f : c.left ? -1.0f : 0.0f;
  return intent;
}

}  // namespace game::autoplay
