#include "game/autoplay/person_hunt.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/autoplay/person_driver.hpp"

namespace game::autoplay {

using engine::Vector2;

namespace {

constexpr float kTurnSpeed = 25;      // km/h of the tight turn towards the enemy
constexpr float kChargeSpeed = 100;   // km/h wanted at the enemy: flat out, a ram hurts by its speed
constexpr float kRunOnSpeed = 70;     // km/h running on for room
constexpr float kAligned = 20;        // degrees off the enemy from which the turn becomes a charge
constexpr float kChargeSteer = 20;    // degrees off it that hold the key through a charge
constexpr float kCommit = 25;         // metres from the enemy where a charge goes flat out whatever the angle
constexpr float kStraightIn = 7;      // metres from the enemy where a charge stops steering
constexpr float kTurnSlow = 2.5f;     // km/h slower per degree off the enemy, further out
constexpr float kRunUp = 40;          // metres of room wanted before the next charge
constexpr float kShortRun = 14;       // metres under which a charge from a turn only pushes
constexpr float kRunOnTime = 4;       // seconds at most of running on
constexpr float kRoundTime = 5;       // seconds at most heading off to the side round what stands in the way
constexpr float kRoundOff = 70;       // degrees off the enemy's way that the way round heads
constexpr float kBackTime = 1.2f;     // seconds backing round off a wall
constexpr float kContact = 5.5f;      // metres between the radar's centre and a blip in contact
constexpr float kBlowDrop = 12;       // km/h lost at once by a car that struck something
constexpr float kWatch = 0.5f;        // seconds of watching a blip before its way is trusted
constexpr float kMaxEnemySpeed = 17;  // m/s: a faster blip has jumped (a blow, a wreck)
constexpr float kLeadLimit = 1.5f;    // seconds ahead at most that the enemy's way is foreseen
constexpr float kWallLook = 25;       // metres ahead that walls are looked for
constexpr float kFastSteer = 70;      // km/h over which a held key would roll the car: half the taps
constexpr float kHeel = 30;           // degrees the car leans at which it is set back on its wheels
constexpr float kCircling = 3;        // seconds turning at a close enemy without lining up with it
constexpr float kCloseCircle = 20;    // metres to an enemy that the car circles with instead of lining up
constexpr float kClear = 8;           // metres between the blips' middles of two cars clear of each other
constexpr float kBackUpTime = 2.5f;   // seconds at most backing straight off a close enemy for room
constexpr float kStillEnemy = 1.5f;   // m/s under which a watched blip stands still (pinned, say)
constexpr float kStillCharge = 75;    // km/h at a still enemy: faster, the car rides up onto it
constexpr float kNoseWall = 3;        // metres from the nose to a wall that the car backs round from
constexpr float kPastWall = 5;        // metres from the blip's middle to a wall that stands before it
constexpr float kGiveUp = 25;         // seconds at one enemy without a blow before another is tried
constexpr float kSeekMost = 15;       // seconds looking for a repair before the hunt goes on without
constexpr float kHuntOn = 20;         // ... and seconds of hunt before it looks again
constexpr float kShun = 15;           // seconds the one given up on is left be

// The car's heading, radians clockwise from north, from where the radar draws its "N".
float Heading(const PlayerView& view) { return std::atan2(-view.northOnRadar.x, view.northOnRadar.y); }

// A place on the radar's face (x right, y ahead) on the ground's axes (x east, y north), and back.
Vector2 ToGround(Vector2 face, float heading) {
  const float c = std::cos(heading), s = std::sin(heading);
  return {face.x * c + face.y * s, -face.x * s + face.y * c};
}
float BearingOf(Vector2 ground, float heading) {
  const float c = std::cos(heading), s = std::sin(heading);
  return glm::degrees(std::atan2(ground.x * c - ground.y * s, ground.x * s + ground.y * c));
}

// Where a car charging at `pace` m/s meets an enemy `at` moving by `velocity`: the first time
// |at + velocity t| = pace t.
Vector2 Meet(Vector2 at, Vector2 velocity, float pace) {
  const float a = glm::dot(velocity, velocity) - pace * pace, b = 2 * glm::dot(at, velocity), c = glm::dot(at, at);
  float t = std::sqrt(c) / pace;
  const float disc = b * b - 4 * a * c;
  if (std::abs(a) > 1e-3f && disc >= 0) {
    const float t1 = (-b - std::sqrt(disc)) / (2 * a), t2 = (-b + std::sqrt(disc)) / (2 * a);
    const float first = t1 >= 0 && (t1 < t2 || t2 < 0) ? t1 : t2;
    if (first >= 0) t = first;
  }
  return at + velocity * std::min(t, kLeadLimit);
}

// A steer as the hands give it: none, a little, half, or the key held.
float Taps(float steer) {
  const float a = std::abs(steer);
  const float step = a < 0.12f ? 0 : a < 0.37f ? 0.25f : a < 0.75f ? 0.5f : 1;
  return steer < 0 ? -step : step;
}

// The pedals for `want` km/h: throttle under it, brake well over it, coast between.
Intent Paced(Intent intent, float speed, float want) {
  intent.throttle = speed < want;
  intent.brake = speed > want + 15;
  return intent;
}

}  // namespace

PersonHunt::PersonHunt(Clear clear, Repair repair, Tipped tipped, Gauge heel, Gauge reach)
    : clear_(std::move(clear)),
      repair_(std::move(repair)),
      tipped_(std::move(tipped)),
      heel_(std::move(heel)),
      reach_(std::move(reach)) {}

void PersonHunt::Regroup() {
  Enter(Phase::Turn);
  tracked_ = false;
}

void PersonHunt::Enter(Phase phase) {
  if (phase != Phase::Back) backToRound_ = false;
  afterBlow_ = false;
  phase_ = phase;
  phaseFor_ = 0;
}

PersonHunt::Sight PersonHunt::Look(const PlayerView& view, float dt) {
  Sight s;
  const float heading = Heading(view);
  // The one hunted stays the one hunted while its blip shows; then the nearest.
  const Blip* blip = nullptr;
  shunnedFor_ = std::max(0.0f, shunnedFor_ - dt);
  if (shunnedFor_ <= 0) shunned_ = -1;
  for (const auto& b : view.blips)
    if (b.enemy && b.id == target_) blip = &b;
  if (!blip) {
    tracked_ = false;
    sinceBlow_ = 0;
    // The nearest, unless that is the one given up on and there is another.
    auto nearer = [](const Blip* a, const Blip& b) { return !a || glm::length(b.offset) < glm::length(a->offset); };
    for (const auto& b : view.blips)
      if (b.enemy && b.id != shunned_ && nearer(blip, b)) blip = &b;
    for (const auto& b : view.blips)
      if (!blip && b.enemy) blip = &b;
    target_ = blip ? blip->id : -1;
  }
  if (blip) {
    s.at = ToGround(blip->offset, heading);
  } else if (view.goalShown) {
    // No enemy radar: the goal line's eighth of a turn and distance.
    const float way = glm::radians(view.goalBearing);
    s.at = ToGround({view.goalDistance * std::sin(way), view.goalDistance * std::cos(way)}, heading);
  } else {
    tracked_ = false;
    return s;
  }
  s.seen = true;
  s.distance = glm::length(s.at);
  // The blip's way over the last moments, plus the car's own (the speedometer along the nose):
  // where the enemy is going. Backing, or a blip on the rim, tells nothing.
  const bool watchable = blip && !blip->rim && phase_ != Phase::Back && dt > 0;
  if (watchable && tracked_) {
    const float v = view.speed / 3.6f;
    Vector2 seen = (s.at - last_) / dt + Vector2{std::sin(heading), std::cos(heading)} * v;
    if (glm::length(seen) > kMaxEnemySpeed) seen *= kMaxEnemySpeed / glm::length(seen);
    velocity_ += (seen - velocity_) * std::min(1.0f, dt / kWatch);
    watchedFor_ += dt;
  } else {
    velocity_ = {0, 0};
    watchedFor_ = 0;
  }
  tracked_ = watchable;
  last_ = s.at;
  s.lead = watchedFor_ >= kWatch ? Meet(s.at, velocity_, std::max(view.speed / 3.6f, 15.0f)) : s.at;
  s.bearing = std::remainder(BearingOf(s.lead, heading), 360.0f);
  return s;
}

Intent PersonHunt::Hunt(const PlayerView& view, float dt) {
  phaseFor_ += dt;
  Intent intent;
  // Going over, or stranded on top of something: RESET, before the car lands on its side (a roll
  // costs more than a full bar); then straight back, off what it rode up onto.
  if (heel_ && heel_() > kHeel) {
    intent.reset = true;
    Enter(Phase::Back);
    backSteer_ = 0;
    return intent;
  }
  const Sight s = Look(view, dt);
  if (!s.seen) {
    intent.brake = view.speed > 1;
    return intent;
  }
  // A blow is felt: the speedometer drops at once.
  speedAge_ += dt;
  const bool jolted = view.speed < lastSpeed_ - kBlowDrop;
  if (speedAge_ >= 0.25f) {
    speedAge_ = 0;
    lastSpeed_ = view.speed;
  }
  const float off = std::abs(s.bearing);
  // Walls ahead from the camera (the run on's look), and from the car's nose as drawn.
  const float reach = reach_ ? reach_() : 0;
  const float wall = clear_ ? clear_(0, kWallLook) : kWallLook;
  const float nose = clear_ ? std::max(0.0f, clear_(0, kWallLook + reach) - reach) : kWallLook;
  // Long at one enemy without landing a blow: another one, for a while.
  sinceBlow_ += dt;
  if (sinceBlow_ > kGiveUp) {
    int others = 0;
    for (const auto& b : view.blips) others += b.enemy && b.id != target_;
    sinceBlow_ = 0;
    if (others > 0) {
      shunned_ = target_;
      shunnedFor_ = kShun;
      target_ = -1;
      tracked_ = false;
      Enter(Phase::Turn);
    }
  }
  if (tipped_ && tipped_()) rolled_ = true;
  if (view.health > 0.99f) rolled_ = false;  // a full bar: mended
  const bool hurt = view.health < kRepairAt || rolled_;
  // A repair not reached in a while (none to be seen from here, or none to get at): back to the
  // hunt for a time before looking again.
  noRepairFor_ = std::max(0.0f, noRepairFor_ - dt);
  seekingFor_ = hurt ? seekingFor_ + (phase_ == Phase::Repair ? dt : 0.0f) : 0.0f;
  if (phase_ == Phase::Repair && seekingFor_ > kSeekMost) {
    seekingFor_ = 0;
    noRepairFor_ = kHuntOn;
    Enter(Phase::Turn);
  }
  const bool seek = hurt && repair_ && noRepairFor_ <= 0;
  if (phase_ != Phase::Repair && phase_ != Phase::Back && seek) Enter(Phase::Repair);
  switch (phase_) {
    case Phase::Turn:
      if (off < kAligned && s.distance < kShortRun && view.speed < 20) {
        // Too close for a blow that hurts: straight back for room first.
        Enter(Phase::Back);
        backSteer_ = 0;
      } else if (off < kAligned) {
        Enter(s.distance < kShortRun ? Phase::RunOn : Phase::Charge);
      } else if (phaseFor_ > kCircling && s.distance < kCloseCircle) {
        // Round and round a close one that turns with the car (it chases within 15 m): away
        // straight for room, to come at it from a run.
        Enter(Phase::RunOn);
        runSide_ = 0;
      } else if (off > 60 && nose < kNoseWall) {
        Enter(Phase::Back);
        backSteer_ = s.bearing > 0 ? -1.0f : 1.0f;
      }
      break;
    case Phase::Charge: {
      const bool struck = s.distance < kContact || (jolted && s.distance < 10);
      const bool missed = (s.distance < 12 && off > 70) || (s.distance < 25 && off > 110);
      if (struck) sinceBlow_ = 0;
      if (struck || missed) {
        Enter(Phase::RunOn);
        runSide_ = 0;
        afterBlow_ = struck;
      } else if (nose < 8 && nose < s.distance - kPastWall) {
        // Something fixed before the enemy: off to the open side, to come at it another way.
        Enter(Phase::Round);
        runSide_ = !clear_ || clear_(60, kWallLook) >= clear_(-60, kWallLook) ? 1.0f : -1.0f;
      }
      break;
    }
    case Phase::RunOn:
      if (s.distance > kRunUp || phaseFor_ > kRunOnTime || (wall < 10 && view.speed < 45)) Enter(Phase::Turn);
      break;
    case Phase::Round: {
      // Round the end of what stood in the way, until the way to the enemy is open.
      const float toEnemy = clear_ ? clear_(s.bearing, s.distance + reach) - reach : s.distance;
      if (phaseFor_ > kRoundTime || (phaseFor_ > 1 && toEnemy >= s.distance - kPastWall)) {
        Enter(Phase::Turn);
      } else if (nose < kNoseWall && phaseFor_ > 1) {
        // Nose to it: back off it, then on round it the same way.
        Enter(Phase::Back);
        backSteer_ = -runSide_;
        backToRound_ = true;
      }
      break;
    }
    case Phase::Back:
      // Backing round ends after a moment; backing straight off an enemy once there is room.
      if (backSteer_ == 0 ? phaseFor_ > kBackUpTime || (phaseFor_ > kBackTime && s.distance > kShortRun + 6)
                          : phaseFor_ > kBackTime)
        Enter(seek ? Phase::Repair : std::exchange(backToRound_, false) ? Phase::Round : Phase::Turn);
      break;
    case Phase::Repair:
      if (view.health >= kMended && !rolled_) Enter(Phase::Turn);
      break;
  }
  if (phase_ == Phase::Repair) return GoForRepair(view, wall);
  float want = kTurnSpeed;
  const float most = view.speed > kFastSteer ? 0.5f : 1.0f;
  switch (phase_) {
    case Phase::Turn: intent.steer = s.bearing >= 0 ? 1.0f : -1.0f; break;
    case Phase::Charge:
      // The last metres straight: a car turning as it strikes rolls over the enemy.
      intent.steer = s.distance < kStraightIn ? 0.0f : Taps(std::clamp(s.bearing / kChargeSteer, -most, most));
      // Flat out once it is close and ahead; further, slow enough to follow it round.
      want = s.distance < kCommit ? kChargeSpeed : std::clamp(kChargeSpeed - kTurnSlow * off, 50.0f, kChargeSpeed);
      // One that does not move (pinned on a pile or a wall) is rammed a little slower.
      if (watchedFor_ >= kWatch && glm::length(velocity_) < kStillEnemy) want = std::min(want, kStillCharge);
      break;
    case Phase::RunOn:
      // Straight on, bending off a wall ahead towards the more open side.
      if (wall < kWallLook) {
        if (runSide_ == 0 && clear_) runSide_ = clear_(40, kWallLook) >= clear_(-40, kWallLook) ? 1.0f : -1.0f;
        intent.steer = runSide_ * most;
        want = wall < 15 ? kTurnSpeed : kRunOnSpeed;
      } else {
        want = kRunOnSpeed;
      }
      // The enemy just struck still under the nose: off the gas and away past its side, not on
      // over it (a car driven on into one rides up onto it and rolls).
      if (afterBlow_ && s.distance < kClear) {
        intent.steer = s.bearing >= 0 ? -most : most;
        want = 0;
      }
      break;
    case Phase::Round:
      intent.steer =
          Taps(std::clamp(std::remainder(s.bearing + runSide_ * kRoundOff, 360.0f) / kChargeSteer, -most, most));
      want = kTurnSpeed + 10;
      break;
    case Phase::Back:
    case Phase::Repair:
      intent.brake = true;
      intent.steer = backSteer_;
      return intent;
  }
  return Paced(intent, view.speed, want);
}

Intent PersonHunt::GoForRepair(const PlayerView& view, float wall) {
  Intent intent;
  float degrees = 0, metres = 0;
  float want = kTurnSpeed;
  if (repair_(degrees, metres)) {
    const float most = view.speed > kFastSteer ? 0.5f : 1.0f;
    intent.steer = Taps(std::clamp(degrees / kChargeSteer, -most, most));
    want = metres < 20 ? 40.0f : kRunOnSpeed;
  } else {
    // None in sight: round on the spot, the view sweeping the yard.
    intent.steer = 1;
  }
  if (wall < 7 && phaseFor_ > 1) {
    Enter(Phase::Back);
    backSteer_ = -intent.steer;
    if (backSteer_ == 0) backSteer_ = 1;
    intent = {};
    intent.brake = true;
    intent.steer = backSteer_;
    return intent;
  }
  return Paced(intent, view.speed, want);
}

}  // namespace game::autoplay
