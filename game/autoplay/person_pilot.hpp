#pragma once
// How the person bot flies a landing mission: from what the player sees alone (the speed, the goal
// arrow and its distance, the radar's blips and its north mark, the plane against the horizon in
// the picture, the ground under it, what stands ahead and the runway's paint when it is in view),
// with the flight keys alone, a reaction time after what it saw. It keeps in mind what a player
// keeps: where it has flown since the take-off (by the compass and the speed) and where the
// runway it saw lies from there; the goal's distance on the HUD keeps that runway in its place.
// Take off, climb, fly to the goal, see its runway, join its centre line, come down the glide
// path, flare, brake and stand still until the parking gauge is full.
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "game/autoplay/bot_random.hpp"
#include "game/autoplay/flight_driver.hpp"
#include "game/autoplay/player_view.hpp"
#include "game/autoplay/reaction.hpp"

namespace game::autoplay {

// The eyes the pilot looks through (CameraEyes in the game).
struct FlightEyes {
  std::function<FlightSight()> sight;
  std::function<std::vector<engine::Vector2>()> runway;  // runway spots: x right of the camera, y ahead
  // Metres over the ground of what stands within `range`, `degrees` right of the nose.
  std::function<float(float degrees, float range, float halfWidth)> tallest;
};

class PersonPilot {
 public:
  PersonPilot(FlightEyes eyes, BotRandom& random);

  // One frame of `dt` game seconds: the keys held now.
  FlightControls Fly(const PlayerView& view, float dt);

 private:
  enum class Phase { Roll, Climb, Cruise, Final, Rollout };

  // What the hands are to do: a share of the time each key pair is held (+ nose up, right wing
  // down, nose right), where the throttle lever should stand, the air brake.
  struct Intent {
    float pitch = 0, roll = 0, yaw = 0;
    float lever = 0;
    bool airBrake = false;
    bool operator==(const Intent&) const = default;
  };
  // A runway seen, in the pilot's mind: a line through `point` along `axis`, its length, and its
  // middle on that line.
  struct Strip {
    bool known = false, placed = false;  // seen; its middle put where the goal's distance says
    engine::Vector2 point{0, 0}, axis{0, 1};
    float length = 0;
    engine::Vector2 centre{0, 0};
  };

  void Look(const PlayerView& view, const FlightSight& sight, float dt);
  void SeeRunway(const PlayerView& view, const FlightSight& sight);
  void PlaceStrip(float distance);
  Intent Decide(const PlayerView& view, const FlightSight& sight);
  Intent Roll(const FlightSight& sight);
  Intent Climb(const FlightSight& sight);
  Intent Cruise(const PlayerView& view, const FlightSight& sight);
  Intent Final(const PlayerView& view, const FlightSight& sight);
  Intent Rollout(const PlayerView& view, const FlightSight& sight);
  // Towards a heading (degrees off the nose, + right) on a climb angle (degrees) at a speed (m/s).
  Intent Steer(const FlightSight& sight, float headingError, float climb, float speed, float maxBank);
  // Degrees off the way ahead that take the plane round something taller than it is flying.
  float Dodge();
  float AlongTakeOffLine() const;
  // The goal's bearing from the nose (degrees): its blip on the radar, else the arrow.
  float GoalBearing(const PlayerView& view) const;
  void ChooseLandingEnd();
  FlightControls Hands(float dt);

  FlightEyes eyes_;
  Phase phase_ = Phase::Roll;

  // What it keeps in mind.
  bool started_ = false;
  float cameraAbove_ = 5;   // the camera's height over the plane on its wheels, seen at the start
  float height_ = 0;        // the plane's height over the ground
  float climbRate_ = 0;     // m/s, from the ground falling away or coming up
  float heading_ = 0;       // degrees from north, by the radar's N
  float startHeading_ = 0;  // the runway it took off from
  float lastSpeed_ = 0;     // m/s, as the speedometer reads
  float lastDt_ = 0;
  float standingFor_ = 0;  // seconds stood still on the wheels
  bool taxiing_ = false;   // back onto the runway, stopped beside it
  float dodge_ = 0;        // degrees off the way while round something in it
  float lastPitch_ = 0, pitchRate_ = 0, lastBank_ = 0, bankRate_ = 0;
  engine::Vector2 at_{0, 0};  // where it has flown since the start, by the compass and the speed (x east, y north)
  float lookFor_ = 0;         // seconds to the next look for a runway
  float tallest_ = 0;         // of what stands ahead, last looked at
  Strip strip_;
  bool endChosen_ = false;
  bool patternChosen_ = false, outbound_ = false;  // flying out alongside the runway before turning in
  float patternSide_ = 1;                          // the side of it flown out along: + right of the landing way
  engine::Vector2 way_{0, 1}, touchdown_{0, 0};
  float lever_ = 0;  // where the throttle lever stands: the hands know how long they held W and S

  // The hands, a reaction time behind the eyes.
  Reaction<Intent> reaction_;
  float pitchCredit_ = 0, rollCredit_ = 0, yawCredit_ = 0;
  bool pitchDown_ = false, rollDown_ = false, yawDown_ = false;
};

}  // namespace game::autoplay
