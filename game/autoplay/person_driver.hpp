#pragma once
// How the person bot drives: from the PlayerView alone, with the keys alone, a reaction time
// after what it saw. Each decision is an intent (which way to steer and how hard, throttle or
// brake) taken from the goal arrow, the road in front of the camera and the radar; the hands
// carry an intent out only once its reaction time (drawn per decision, 0.2 to 0.35 s) has passed,
// and steer by tapping a key as often as the intent asks (the car's steering ramp does the rest).
#include <functional>
#include <optional>

#include "game/autoplay/bot_random.hpp"
#include "game/autoplay/drive_keys.hpp"
#include "game/autoplay/person_hunt.hpp"
#include "game/autoplay/player_view.hpp"
#include "game/autoplay/reaction.hpp"

namespace game::autoplay {

struct Intent {
  float steer = 0;  // -1..1: the share of the time a steering key is held, + right
  bool throttle = false, brake = false;
  bool reset = false;  // a press on the HUD's RESET button, which sets the car back on its wheels
  bool operator==(const Intent&) const = default;
};

// The eyes the driver looks through: how far the way is clear at `degrees` right of where the
// camera looks, how far a fire or explosive is in a band the car's width and some room along that
// way (one the camera shows), how far down the road a ramp is, whether the ground `ahead` and
// `across` of the camera is road, which way the car is turned in the view, where the nearest
// repair in the view stands, whether the car shows on its side, how far it heels over and how
// far in front of the camera its nose is drawn; and the one button the hands press while driving.
struct Eyes {
  std::function<float(float degrees, float range)> clear;
  std::function<float(float degrees, float range)> hazard;  // metres to a fire or explosive in the band
  std::function<float(float range)> ramp;                   // metres to a ramp down the road
  std::function<bool(float ahead, float across)> road;
  std::function<bool(float& degrees, float& metres)> repair;  // the nearest repair in the view
  std::function<bool()> tipped;                               // the car on its side in the view
  std::function<float()> nose;   // degrees right of the view the car's nose points, as the car is drawn
  std::function<float()> heel;   // degrees the car leans from standing level, as it is drawn
  std::function<float()> reach;  // metres from the camera to the car's nose, as it is drawn
  std::function<bool()> reset;   // presses RESET where the pointer reaches it; false: not pressed
};

class PersonDriver {
 public:
  PersonDriver(Eyes eyes, BotRandom& random);

  // One frame of `dt` game seconds: the keys held now.
  Controls Drive(const PlayerView& view, float dt);

  const Intent& intent() const { return reaction_.acting(); }

 private:
  Intent Decide(const PlayerView& view, float dt);
  Intent FollowArrow(const PlayerView& view, float dt);
  // Degrees right of the view to the middle of the road `look` metres ahead of the eye, on the
  // stretch nearest `bearing`; none in sight: nullopt.
  std::optional<float> RoadWay(float bearing, float look) const;
  // A fire or explosive close ahead: the way round it (degrees off the view); none: nullopt.
  std::optional<float> Dodge(float speed) const;
  // Backing out of what the car has run into, once it stopped while driving.
  bool Unstick(const PlayerView& view, float dt, Intent& intent);
  Controls Hands(float dt);

  Eyes eyes_;
  Reaction<Intent> reaction_;  // the hands, a reaction time behind the eyes
  float steerCredit_ = 0;
  float wanted_ = 0;  // degrees off the view the driver means to go, before it looks out for fires
  float stoppedFor_ = 0, reverseFor_ = 0, reverseSteer_ = 0;
  float straightFor_ = 0;      // seconds left of holding straight over a ramp
  PersonHunt hunt_;            // in a destroy level
  bool resetPressed_ = false;  // the RESET of the intent acted on has been pressed
};

}  // namespace game::autoplay
