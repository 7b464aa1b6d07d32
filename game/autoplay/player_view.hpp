#pragma once
// What a player at the screen has to go on, read from the HUD as it is drawn: the objective, the
// goal arrow and its distance, the speed, the health bar, the clock, the radar's blips where the
// radar draws them, and what lies in front of the camera (a few rays from it). The person bot
// decides from this alone; when the HUD draws something differently, `HudReader` is the one place
// to follow it.
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {
class RadarScreen;
class RoadSurface;
}  // namespace game

namespace game::autoplay {

struct Blip {
  int id = 0;                    // the same blip from frame to frame
  engine::Vector2 offset{0, 0};  // metres from the radar's centre as drawn: x right, y up
  bool rim = false;              // pinned to the rim: further than the radar reaches
  bool enemy = false;            // on the enemy radar
  bool next = false;             // the yellow blip of the point the goal arrow names (NEXT)
};

struct PlayerView {
  std::string objective;
  bool goalShown = false;
  std::string goalWord;    // "NEXT" (a point on the way), "GOAL", "ENEMY"
  float goalBearing = 0;   // degrees right of the nose, as the arrow shows it (eighths of a turn)
  float goalDistance = 0;  // metres, as written beside the arrow
  float speed = 0;         // km/h, as the speedometer reads
  float health = 1;        // the health bar's fill, 0..1
  float clock = 0;         // seconds on the clock, as shown (whole seconds)
  std::vector<Blip> blips;
  // The way the car points, as a direction on the radar's face (x right, y up): the radar turns
  // with the car, so straight up.
  engine::Vector2 noseOnRadar{0, 1};
  // Which way north lies on the radar's face (where it draws its "N"), as a unit direction: the
  // car's heading, as a player reads it off the turning radar.
  engine::Vector2 northOnRadar{0, 1};
  float parking = -1;  // the plane's parking gauge, 0..1; -1 without one
};

// What the picture shows of a flight: the plane seen from behind against the level horizon (the
// plane's camera does not bank), the ground under the picture's bottom edge, what stands ahead.
struct FlightSight {
  bool plane = false;  // the plane is in the picture
  float bank = 0;      // degrees its wings tilt against the horizon, + right wing down
  float pitch = 0;     // degrees the nose points above the horizon
  float noseYaw = 0;   // degrees the nose points right of the picture's middle
  float height = -1;   // metres from the camera down to the ground under the picture's bottom edge; -1 none
};

// Reads a PlayerView from the HUD objects of the loaded level, found once per scene load.
class HudReader {
 public:
  void Find();  // after a level's scene has loaded
  PlayerView Read() const;

 private:
  engine::Handle<engine::Text> goal_, speed_, clock_, objective_;
  engine::Handle<engine::Image> health_, parking_;
  engine::Handle<RadarScreen> screen_;
  float goalReach_ = 100, enemyReach_ = 100;  // metres from the radar's centre to its rim
  bool nextOnGoalRadar_ = false;              // the next point's blip takes the goal radar's scale
};

// Parts of the HUD's texts, as a player reads them.
bool ReadGoalLine(const std::string& line, std::string& word, float& bearing, float& distance);
float ReadClockText(const std::string& text);  // "01:05" -> 65

// The camera's eyes: rays from the camera into what it shows.
class CameraEyes {
 public:
  void Find();
  // Metres clear along `direction` (flattened to the ground) from the camera, as far as `range`;
  // fixed scenery counts, loose and moving things do not, nor the ground. A direction outside the
  // camera's view is not seen: `range`.
  float Clear(const engine::Vector3& direction, float range) const;
  // Metres (along the ground from the camera) to a ramp or deck down the road the camera looks
  // along, looking down at the ground further and further ahead, as far as `range`.
  float Ramp(float range) const;
  // Metres to the first fire or explosive along `direction` (flattened) from under the camera, in
  // a band as wide as a car and some room, as far as `range`: what burns or is marked red where the
  // camera shows it (in the view, and not behind something solid).
  float Hazard(const engine::Vector3& direction, float range) const;
  // The nearest repair (a health pickup standing) in the view and not behind a wall: degrees
  // right of the view to it and metres to it; false when none is in sight.
  bool Repair(float& degrees, float& metres) const;
  // Whether the player's car, as the camera shows it, lies on its side or its roof.
  bool Tipped() const;
  // Degrees the player's car leans from standing level, as the view shows it (0 on its wheels, 90
  // on its side or its nose, 180 on its roof).
  float Heel() const;
  // Metres from the camera, along the way it looks, to the front of the player's car as drawn:
  // what a wall's distance from the camera is less, for the distance from the car.
  float CarReach() const;
  // Whether the ground `ahead` metres in front of the camera and `across` to its right is road.
  bool RoadAt(float ahead, float across) const;
  // The camera's heading on the ground (the way the player looks).
  engine::Vector3 Facing() const;
  // Degrees right of the view that the player's car points, as the view shows the car turned.
  float NoseOff() const;

  // The flight as the picture shows it (the plane the camera follows).
  FlightSight Flight() const;
  // The spots of the ground in the picture, as far as the haze lets one see, that are runway (the
  // decoys look the same): x metres right of the camera, y ahead of it, on the ground. A grid of
  // `columns` by `rows` looks over the lower part of the picture.
  std::vector<engine::Vector2> RunwaySpots(int columns, int rows) const;
  // How far the tallest fixed thing within `range` of the plane, `degrees` right of its nose (a
  // corridor `halfWidth` metres either side), rises over the ground; 0 when nothing stands there.
  float TallestAhead(float degrees, float range, float halfWidth) const;

 private:
  engine::Handle<RoadSurface> road_;
  std::vector<engine::Handle<engine::GameObject>> runways_;  // the strips a picture may show
  engine::GameObject* PlayerCar() const;                     // this level's player car, found once
  mutable engine::Handle<engine::GameObject> car_;           // the player's car, found when first looked at
};

}  // namespace game::autoplay
