#pragma once
// The radar as the HUD draws it: a round face turned with the player (heading up: ahead is up,
// north marked just inside the rim), the player's arrow in the middle, and one blip object for each of the
// radars' tracked objects. The blips of the level's Radar are `goalBlips` ("goalBlips0", ...), those of
// its EnemyRadar `enemyBlips` ("enemyBlips0", ...), in the order of the radar's trackedObjects; all
// are children of this object, anchored at its centre, so a blip's anchoredPosition is where the
// object lies from the player in canvas units: +y ahead, +x to the right, `rimRadius` at the
// radar's reach. A blip shows while its radar shows the object (layer "Radar"): at its place
// inside the reach, on the rim in its direction beyond it; a wrecked enemy's blip goes at once.
// While the goal marker names a point on the way ("NEXT"), `nextBlip` ("NextPointBlip", yellow)
// shows that point on the same scale, so that the radar and the arrow agree; the final goal keeps
// its own blip. Without a radar in the level the whole radar stays hidden.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class GameManagerScript;
class GoalMarker;
class RadarBlips;

class RadarScreen : public engine::Component {
 public:
  engine::Handle<GameManagerScript> gm;
  engine::Handle<engine::GameObject> RadarFrame;     // shown with the radar (its ring, under the face)
  engine::Handle<engine::RectTransform> RadarNorth;  // the "N", just inside the rim, over every blip
  engine::Handle<engine::GameObject> RadarPlayer;    // the player's arrow in the middle, over every blip
  float rimRadius = 80;                              // canvas units from the centre to the reach
  float blipSize = 14;
  std::vector<engine::Handle<engine::GameObject>> goalBlips;
  std::vector<engine::Handle<engine::GameObject>> enemyBlips;
  engine::Handle<engine::GameObject> nextBlip;
  inline static const engine::Color kNextColor{1, 0.9f, 0.3f, 1};

  // Where a point `to` metres away (east x, north z) lies on the face of a radar of reach `reach`
  // for a player heading `heading` degrees clockwise from north, in canvas units; held to the rim.
  static engine::Vector2 Place(const engine::Vector3& to, float headingDegrees, float reach, float rimRadius);

  void Start() override;
  void LateUpdate() override;

 private:
  void Follow(RadarBlips& radar, std::vector<engine::Handle<engine::GameObject>>& blips, const char* name,
              const engine::Vector3& at, float heading);

  void FollowNext(const engine::Vector3& at, float heading);
  void KeepMarksOnTop();

  engine::Handle<RadarBlips> goalRadar_, enemyRadar_;
  engine::Handle<GoalMarker> marker_;
};

}  // namespace game
