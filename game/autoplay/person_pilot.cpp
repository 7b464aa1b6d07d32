#include "game/autoplay/person_pilot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.hpp"

namespace game::autoplay {

using engine::Vector2;

namespace {

constexpr float kGravity = 9.81f;
constexpr float kCameraBehind = 18;     // metres the plane's camera rides behind it
constexpr float kRotateSpeed = 30;      // m/s: the nose comes up for the take-off
constexpr float kCruiseHeight = 45;     // m over the ground, clear of houses and trees
constexpr float kLowest = 12;           // m over the ground at least before the runway is seen
constexpr float kClearance = 15;        // m over what stands ahead
constexpr float kCruiseSpeed = 45;      // m/s
constexpr float kApproachSpeed = 32;    // m/s
constexpr float kGlide = 6;             // degrees of the glide path
constexpr float kRunwayLength = 200;    // m: a runway is at least this long, seen whole or not
constexpr float kTouchdownIn = 25;      // m from the runway's end to where the wheels should meet it
constexpr float kJoin = 420;            // m before the touchdown point where the pattern joins the centre line
constexpr float kAlongside = 250;       // m off the centre line of the way out before turning in
constexpr float kLeadIn = 250;          // m off the centre line from which the turn onto it begins
constexpr float kFlare = 12;            // m over the runway
constexpr float kFlareFrom = 90;        // m before the touchdown point, at the soonest
constexpr float kLookEvery = 0.25f;     // seconds between looks for the runway and what stands ahead
constexpr float kTapMin = 0.05f;        // seconds: the shortest press of a key
constexpr float kLeverRate = 0.5f;      // the throttle lever's travel per second a key is held
constexpr float kStandingSpeed = 1.5f;  // m/s

float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }
Vector2 Compass(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }
float HeadingOf(const Vector2& v) { return glm::degrees(std::atan2(v.x, v.y)); }
// A share of time as the hands give it: none, a quarter, half, three quarters or all of it.
float Share(float amount) {
  const float a = std::min(std::abs(amount), 1.0f);
  const float step = std::round(a * 4) / 4;
  return amount < 0 ? -step : step;
}

}  // namespace

PersonPilot::PersonPilot(FlightEyes eyes, BotRandom& random) : eyes_(std::move(eyes)), reaction_(random) {}

FlightControls PersonPilot::Fly(const PlayerView& view, float dt) {
  if (dt <= 0) return Hands(0);  // paused under a panel: the keys stay as they were
  const FlightSight sight = eyes_.sight ? eyes_.sight() : FlightSight{};
  Look(view, sight, dt);
  reaction_.Step(Decide(view, sight), dt);
  return Hands(dt);
}

void PersonPilot::Look(const PlayerView& view, const FlightSight& sight, float dt) {
  heading_ = -glm::degrees(std::atan2(view.northOnRadar.x, view.northOnRadar.y));
  if (sight.height >= 0) {
    if (!started_) {
      // On its wheels at the start: how high the camera rides over the plane.
      started_ = true;
      cameraAbove_ = sight.height;
      startHeading_ = heading_;
      height_ = 0;
    }
    const float height = sight.height - cameraAbove_;
    climbRate_ += ((height - height_) / dt - climbRate_) * std::min(1.0f, dt / 0.5f);
    height_ = height;
  }
  pitchRate_ += ((sight.pitch - lastPitch_) / dt - pitchRate_) * std::min(1.0f, dt / 0.2f);
  bankRate_ += ((sight.bank - lastBank_) / dt - bankRate_) * std::min(1.0f, dt / 0.2f);
  lastPitch_ = sight.pitch;
  lastBank_ = sight.bank;
  // Where it has flown: the speed along the compass heading.
  const float v = view.speed / 3.6f;
  lastSpeed_ = v;
  lastDt_ = dt;
  const float climb = v > 1 ? std::clamp(climbRate_ / v, -1.0f, 1.0f) : 0.0f;
  at_ += Compass(heading_) * (v * std::sqrt(1 - climb * climb) * dt);
  lookFor_ -= dt;
  if (lookFor_ <= 0) {
    lookFor_ = kLookEvery;
    SeeRunway(view, sight);
    if (eyes_.tallest) tallest_ = eyes_.tallest(0, std::max(200.0f, 7 * v), 12);
  }
  if (strip_.known && view.goalShown && view.goalWord == "GOAL") PlaceStrip(view.goalDistance);
}

float PersonPilot::GoalBearing(const PlayerView& view) const {
  for (const auto& blip : view.blips)
    if (!blip.enemy && glm::length(blip.offset) > 1) return glm::degrees(std::atan2(blip.offset.x, blip.offset.y));
  return view.goalShown ? view.goalBearing : 0.0f;
}

void PersonPilot::SeeRunway(const PlayerView& view, const FlightSight& sight) {
  if (!eyes_.runway || !view.goalShown || view.goalWord != "GOAL") return;
  const std::vector<Vector2> spots = eyes_.runway();
  if (spots.size() < 8) return;
  // The picture's spots on the map in mind: from where the camera rides, the way it looks.
  const float look = heading_ - sight.noseYaw;
  const Vector2 ahead = Compass(look), right{ahead.y, -ahead.x};
  const Vector2 camera = at_ - Compass(heading_) * kCameraBehind;
  std::vector<Vector2> points;
  for (const auto& s : spots) points.push_back(camera + right * s.x + ahead * s.y);
  // Strips apart from one another: spots near each other are one strip.
  std::vector<int> group(points.size(), -1);
  int groups = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (group[i] >= 0) continue;
    std::vector<std::size_t> reach{i};
    group[i] = groups;
    while (!reach.empty()) {
      const std::size_t k = reach.back();
      reach.pop_back();
      for (std::size_t j = 0; j < points.size(); ++j)
        if (group[j] < 0 && glm::length(points[j] - points[k]) < 40) {
          group[j] = groups;
          reach.push_back(j);
        }
    }
    ++groups;
  }
  // The strip where the goal is: as far as the HUD says, the way the radar shows.
  const float distance = view.goalDistance, bearing = GoalBearing(view);
  int best = -1;
  float bestMiss = 1e9f;
  Vector2 bestMean{0, 0};
  for (int g = 0; g < groups; ++g) {
    Vector2 mean{0, 0};
    int count = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
      if (group[i] == g) {
        mean += points[i];
        ++count;
      }
    if (count < 8) continue;
    mean /= static_cast<float>(count);
    const float off = std::abs(glm::length(mean - at_) - distance);
    const float turn = std::abs(Wrap(HeadingOf(mean - at_) - heading_ - bearing));
    if (off > 0.3f * distance + 60 || turn > 40) continue;
    const float miss = off + 3 * turn;
    if (miss < bestMiss) {
      bestMiss = miss;
      best = g;
      bestMean = mean;
    }
  }
  if (best < 0) return;
  // Its lie: the long way of the spots.
  float xx = 0, xy = 0, yy = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (group[i] != best) continue;
    const Vector2 d = points[i] - bestMean;
    xx += d.x * d.x;
    xy += d.x * d.y;
    yy += d.y * d.y;
  }
  const float angle = 0.5f * std::atan2(2 * xy, xx - yy);
  const Vector2 axis{std::cos(angle), std::sin(angle)};
  const Vector2 across{-axis.y, axis.x};
  float low = 1e9f, high = -1e9f, wide = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (group[i] != best) continue;
    const float along = glm::dot(points[i] - bestMean, axis);
    low = std::min(low, along);
    high = std::max(high, along);
    wide = std::max(wide, std::abs(glm::dot(points[i] - bestMean, across)));
  }
  if (high - low < 60 || high - low < 2.5f * wide) return;  // too little of it seen to tell its lie
  if (!strip_.known) {
    strip_.known = true;
    strip_.point = bestMean;
    strip_.axis = axis;
    strip_.centre = bestMean;
    engine::Debug::Log("Pilot: runway seen");
  } else {
    const Vector2 same = glm::dot(axis, strip_.axis) < 0 ? -axis : axis;
    strip_.axis = glm::normalize(strip_.axis + same);
    // The line through both sightings' middles, moved across to the new one.
    const Vector2 side{-strip_.axis.y, strip_.axis.x};
    strip_.point += side * (glm::dot(bestMean - strip_.point, side) * 0.6f);
  }
  strip_.length = std::max({strip_.length, high - low, kRunwayLength});
}

void PersonPilot::PlaceStrip(float distance) {
  // Its middle on its line, as far from the plane as the HUD says: the nearer of the two places.
  const Vector2 q = at_ - strip_.point;
  const float t0 = glm::dot(q, strip_.axis);
  const float across2 = glm::dot(q, q) - t0 * t0;
  const float now = glm::dot(strip_.centre - strip_.point, strip_.axis);
  // Abeam of it the distance says little about where along its line it lies: as it was.
  if (distance * distance > across2 + 2500) {
    const float r = std::sqrt(distance * distance - across2);
    const float t = std::abs(t0 + r - now) < std::abs(t0 - r - now) ? t0 + r : t0 - r;
    // A runway does not move: a place far from the last is the other of the two.
    if (!strip_.placed || std::abs(t - now) < 40) strip_.centre = strip_.point + strip_.axis * t;
    strip_.placed = true;
  }
  if (endChosen_) touchdown_ = strip_.centre - way_ * (strip_.length * 0.5f - kTouchdownIn);
}

void PersonPilot::ChooseLandingEnd() {
  // Towards the far end from where the plane comes.
  way_ = glm::dot(strip_.centre - at_, strip_.axis) >= 0 ? strip_.axis : -strip_.axis;
  touchdown_ = strip_.centre - way_ * (strip_.length * 0.5f - kTouchdownIn);
  endChosen_ = true;
}

PersonPilot::Intent PersonPilot::Decide(const PlayerView& view, const FlightSight& sight) {
  const Phase before = phase_;
  Intent intent;
  switch (phase_) {
    case Phase::Roll: intent = Roll(sight); break;
    case Phase::Climb: intent = Climb(sight); break;
    case Phase::Cruise: intent = Cruise(view, sight); break;
    case Phase::Final: intent = Final(view, sight); break;
    case Phase::Rollout: intent = Rollout(view, sight); break;
  }
  if (phase_ != before) {
    static const char* const kNames[] = {"roll", "climb", "cruise", "final", "rollout"};
    engine::Debug::Log(std::string("Pilot: ") + kNames[static_cast<int>(phase_)] + " at " +
                       std::to_string(static_cast<int>(height_)) + " m, " +
                       std::to_string(static_cast<int>(view.speed)) + " km/h");
  }
  return intent;
}

PersonPilot::Intent PersonPilot::Roll(const FlightSight& sight) {
  Intent intent;
  intent.lever = 1;
  // Along the runway it stands on, steering the nose wheel.
  intent.yaw = Share(Wrap(startHeading_ - heading_) / 4);
  const float v = lastSpeed_;
  if (v > kRotateSpeed) intent.pitch = Share((10 - sight.pitch) / 8);
  if (height_ > 3) phase_ = Phase::Climb;
  return intent;
}

float PersonPilot::AlongTakeOffLine() const {
  // Back onto the line of the runway it took off from, should it have strayed off it.
  const Vector2 ahead = Compass(startHeading_), right{ahead.y, -ahead.x};
  return Wrap(startHeading_ - std::clamp(glm::dot(at_, right) / 60, -1.0f, 1.0f) * 25 - heading_);
}

PersonPilot::Intent PersonPilot::Climb(const FlightSight& sight) {
  Intent intent = Steer(sight, AlongTakeOffLine() + Dodge(), 14, kCruiseSpeed, 15);
  intent.lever = 1;
  if (height_ > 25) phase_ = Phase::Cruise;
  return intent;
}

float PersonPilot::Dodge() {
  // Something taller than the plane flies straight ahead: a little round it, to the clearer side,
  // until it is out of the way.
  if (!eyes_.tallest || tallest_ < height_ - 8) {
    dodge_ = 0;
    return 0;
  }
  if (dodge_ == 0) dodge_ = eyes_.tallest(-15, 250, 12) < eyes_.tallest(15, 250, 12) ? -15.0f : 15.0f;
  return dodge_;
}

PersonPilot::Intent PersonPilot::Cruise(const PlayerView& view, const FlightSight& sight) {
  // Down a glide path to a goal not yet seen (a runway lies about 70 m beyond the point to land
  // at), never lower than safely over the roofs before it is seen.
  float wanted = kCruiseHeight, climb = 0;
  if (!strip_.known && view.goalShown)
    wanted = std::clamp((view.goalDistance - 70) * std::tan(glm::radians(kGlide)), kLowest, kCruiseHeight);
  wanted = std::max(wanted, tallest_ + kClearance);
  climb = std::clamp((wanted - height_) * 0.4f, -12.0f, 12.0f);
  float error = GoalBearing(view);
  // A goal straight on from the take-off: along the take-off line, where a runway's approach lies.
  if (!strip_.known && std::abs(Wrap(heading_ + error - startHeading_)) < 25) error = AlongTakeOffLine();
  if (strip_.known) {
    if (!endChosen_) ChooseLandingEnd();
    const Vector2 side{way_.y, -way_.x};
    float s = glm::dot(at_ - touchdown_, way_), e = glm::dot(at_ - touchdown_, side);
    const float lie = HeadingOf(way_);
    const float off = std::abs(Wrap(lie - heading_));
    if (!patternChosen_) {
      // Well out and coming the right way: straight in; else out along the runway's side first.
      patternChosen_ = true;
      outbound_ = !(s < -120 && std::abs(e) < 0.6f * -s && off < 60);
      // Out along the side it is heading for: the turn outwards carries it there.
      const float across = glm::dot(Compass(heading_), side);
      patternSide_ = std::abs(across) > 0.3f ? (across > 0 ? 1.0f : -1.0f) : (e >= 0 ? 1.0f : -1.0f);
    }
    if (outbound_ && s < -kJoin) outbound_ = false;
    if (!outbound_ && s < -120 && std::abs(e) < std::max(30.0f, -0.35f * s) && off < 35) {
      phase_ = Phase::Final;
      return Final(view, sight);
    }
    if (outbound_) {
      // The other way, alongside the centre line.
      error = Wrap(lie + 180 + std::clamp((e - patternSide_ * kAlongside) / 100, -1.0f, 1.0f) * 30 - heading_);
    } else {
      // In towards the centre line, more steeply the further off it.
      error = Wrap(lie - std::clamp(e / kLeadIn, -1.0f, 1.0f) * 90 - heading_);
    }
    wanted = std::max(kCruiseHeight, tallest_ + kClearance);
    climb = std::clamp((wanted - height_) * 0.4f, -12.0f, 12.0f);
    return Steer(sight, error + Dodge(), climb, kCruiseSpeed, 35);
  }
  // Slower for the landing as the goal comes near.
  const float speed = view.goalDistance < 450 ? kApproachSpeed : kCruiseSpeed;
  Intent intent = Steer(sight, error + Dodge(), climb, speed, 40);
  // Coming down steeply, the air brake holds the speed.
  intent.airBrake = lastSpeed_ > speed + 6;
  return intent;
}

PersonPilot::Intent PersonPilot::Final(const PlayerView& view, const FlightSight& sight) {
  const Vector2 side{way_.y, -way_.x};
  const float s = glm::dot(at_ - touchdown_, way_), e = glm::dot(at_ - touchdown_, side);
  if (height_ < 1.5f && s > -kTouchdownIn - 20) {
    phase_ = Phase::Rollout;
    return Rollout(view, sight);
  }
  // Not lined up near the runway, or past most of it in the air: go round.
  if (height_ > 2 && ((s > -40 && std::abs(e) > 14) || s > strip_.length - 2 * kTouchdownIn - 20)) {
    phase_ = Phase::Cruise;
    endChosen_ = patternChosen_ = false;
    return Cruise(view, sight);
  }
  const float lie = HeadingOf(way_);
  const float error = Wrap(lie - std::clamp(e / 50, -1.0f, 1.0f) * 30 - heading_);
  const float path = std::clamp(-s * std::tan(glm::radians(kGlide)), 0.0f, 200.0f);
  const bool overObstacle = tallest_ > 0 && s < -150 && tallest_ + 12 > path;
  const float wanted = overObstacle ? tallest_ + 12 : path;
  // Down the glide path; under it (or under what stands ahead), level off or climb back to it.
  float climb = (wanted - height_) * 0.3f - (overObstacle ? 0.0f : kGlide);
  if (height_ < wanted - 2) climb = std::max(climb, 2.0f);
  climb = std::clamp(climb, height_ < 25 ? -5.0f : -12.0f, 10.0f);
  float speed = kApproachSpeed;
  float maxBank = height_ < 12 ? 12.0f : 30.0f;
  const bool overRunway = s > -kFlareFrom;
  if (height_ < kFlare && overRunway) {
    // The flare: sink slower and slower towards the wheels.
    const float v = std::max(10.0f, lastSpeed_);
    climb = std::max(climb, -glm::degrees(std::max(1.5f, 0.3f * height_) / v));
    speed = 0;
    maxBank = 4;
  }
  Intent intent = Steer(sight, error, climb, speed, maxBank);
  if (height_ < kFlare && overRunway) {
    // Close over the ground the nose is watched harder.
    // The nose raised bit by bit to just over the horizon as the wheels come down: never below it
    // near the ground, where the nose wheel would take the blow.
    const float nose = -3 + 4 * (1 - height_ / kFlare);
    intent.pitch = Share((nose - sight.pitch - 0.6f * pitchRate_) / 16);
  }
  // Too fast down the approach: the air brake.
  intent.airBrake = (height_ > 6 && lastSpeed_ > kApproachSpeed + 5) || (height_ < 5 && overRunway);
  if (height_ < 20) intent.yaw = Share(error / 10);
  if (height_ < 3 && overRunway) intent.lever = 0;
  return intent;
}

PersonPilot::Intent PersonPilot::Rollout(const PlayerView& view, const FlightSight& sight) {
  Intent intent;
  intent.lever = 0;
  intent.airBrake = true;
  const Vector2 side{way_.y, -way_.x};
  const float s = glm::dot(at_ - touchdown_, way_), e = glm::dot(at_ - touchdown_, side);
  // The nose held a little up while fast: down, the nose wheel takes the blow.
  if (lastSpeed_ > 10) intent.pitch = Share((1 - sight.pitch - 0.3f * pitchRate_) / 6);
  // Stopped off the runway (the parking gauge does not fill): slowly back onto its middle.
  standingFor_ = lastSpeed_ < kStandingSpeed ? standingFor_ + lastDt_ : 0;
  if (view.parking > 0)
    taxiing_ = false;
  else if (standingFor_ > 1.5f)
    taxiing_ = true;
  if (taxiing_) {
    intent.airBrake = lastSpeed_ > 4;
    intent.lever = lastSpeed_ < 3 ? 0.25f : 0.0f;
    const Vector2 back = touchdown_ + way_ * std::min(s + 25, strip_.length - 2 * kTouchdownIn - 30);
    intent.yaw = Share(Wrap(HeadingOf(back - at_) - heading_) / 30);
    return intent;
  }
  // Along the centre line, gently: a hard nose wheel at speed swings the plane round.
  if (lastSpeed_ > kStandingSpeed) {
    const float most = lastSpeed_ > 15 ? 0.5f : 1.0f;
    intent.yaw =
        Share(std::clamp(Wrap(HeadingOf(way_) - std::clamp(e / 20, -1.0f, 1.0f) * 8 - heading_) / 30, -most, most));
  }
  return intent;
}

PersonPilot::Intent PersonPilot::Steer(const FlightSight& sight, float headingError, float climb, float speed,
                                       float maxBank) {
  Intent intent;
  const float v = std::max(1.0f, lastSpeed_);
  // Slow or banked the wings need more of the air from below: a steady share of nose-up taps.
  const float ratio = std::clamp(v / 32, 0.3f, 1.0f);
  const float bank = sight.bank;
  const float attack = (1 / (ratio * ratio * std::max(0.5f, std::cos(glm::radians(bank)))) - 1) / 5;
  const float flight = glm::degrees(std::asin(std::clamp(climbRate_ / v, -1.0f, 1.0f)));
  // The nose where the path should go, corrected by how the path still lags it.
  const float nose = climb + 0.2f * (climb - flight);
  intent.pitch = Share(attack / 0.3f + (nose - sight.pitch - 0.4f * pitchRate_) / 22);
  const float wantBank = std::clamp(headingError * 1.2f, -maxBank, maxBank);
  intent.roll = Share((wantBank - bank - 0.35f * bankRate_) / 25);
  const float thrust = 0.0012f * v * v + kGravity * std::sin(glm::radians(climb)) + 0.5f * (speed - v);
  intent.lever = std::clamp(std::round(thrust / 10 * 20) / 20, 0.0f, 1.0f);
  return intent;
}

FlightControls PersonPilot::Hands(float dt) {
  FlightControls keys;
  // A key pair tapped as often as the intent asks, each press at least a short tap long.
  auto tap = [dt](float share, float& credit, bool& down, bool& plus, bool& minus) {
    credit = std::min(credit + std::abs(share) * dt, 0.3f);
    if (share == 0) {
      credit = 0;
      down = false;
    }
    if (!down && credit >= kTapMin) down = true;
    if (down) {
      credit -= dt;
      if (credit <= 0) down = false;
      (share > 0 ? plus : minus) = true;
    }
  };
  tap(reaction_.acting().pitch, pitchCredit_, pitchDown_, keys.pitchUp, keys.pitchDown);
  tap(reaction_.acting().roll, rollCredit_, rollDown_, keys.rollRight, keys.rollLeft);
  tap(reaction_.acting().yaw, yawCredit_, yawDown_, keys.yawRight, keys.yawLeft);
  // The lever: held up or down until it stands where wanted (the hands count how long).
  if (lever_ < reaction_.acting().lever - 0.02f) keys.throttleUp = true;
  if (lever_ > reaction_.acting().lever + 0.02f) keys.throttleDown = true;
  lever_ = std::clamp(lever_ + ((keys.throttleUp ? 1.0f : 0.0f) - (keys.throttleDown ? 1.0f : 0.0f)) * kLeverRate * dt,
                      0.0f, 1.0f);
  keys.airBrake = reaction_.acting().airBrake;
  return keys;
}

}  // namespace game::autoplay
