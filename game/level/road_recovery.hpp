#pragma once
// Back on the road: a level's vehicles (the player's, tagged "Player", and the enemies, "Enemy")
// never stay lost. A vehicle that leaves the playable area (an x/z rectangle) or drops below the
// floor, and is still out after `graceSeconds` (a jump over the edge that lands back inside is
// forgiven), is put on the nearest road a few metres behind the nearest point: at the road's
// height, upright, facing along the road towards its end, stopped. Its health, the coins, the
// clock and the enemy count are left as they are.
//
// The same placement rights a vehicle that its controller's automatic reset puts back on its
// wheels (lying on its roof or side for the controller's reset delay): the component hooks
// every vehicle controller's onReset that has no hook yet.
//
// When the player vehicle is put back, the debug log gets "back on the road" and the notice
// object shows "BACK ON THE ROAD" for `noticeSeconds` of real time.
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "game/level/road_path.hpp"

namespace engine {
class GameObject;
class VehicleController;
}  // namespace engine

namespace game {

class RoadRecovery : public engine::Component {
 public:
  inline static const std::string kLogLine = "back on the road";
  inline static const std::string kNoticeName = "BackOnRoad";  // looked up when `notice` is not set
  // What the notice says: the vehicle went back onto the road, or was only set on its wheels.
  inline static const std::string kBackOnRoadCaption = "BACK ON THE ROAD";
  inline static const std::string kRightedCaption = "BACK ON ITS WHEELS";

  // Scene settings.
  std::vector<RoadPath> roads;
  engine::Vector2 areaMin{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};  // x, z
  engine::Vector2 areaMax{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};    // x, z
  float floorHeight = -10;     // below this a vehicle has fallen out of the world
  float graceSeconds = 0.75f;  // game time out of bounds before a vehicle is put back
  float backDistance = 6;      // metres back towards the road's start from the nearest point
  float restLift = 0.3f;       // a vehicle's origin above the road surface when it stands on its wheels
  GroundHeight ground;         // the surface height under a road point; the road's own height without it
  engine::Handle<engine::GameObject> notice;
  float noticeSeconds = 2;

  void Start() override;
  void Update() override;

  // Whether a position is out of the level: outside the area or below the floor.
  bool Lost(const engine::Vector3& position) const;
  // Puts a vehicle back on the road as described above; false when the level has no road.
  bool PutBack(engine::GameObject& vehicle);
  // Shows the notice with `caption` for `noticeSeconds`.
  void ShowNotice(const std::string& caption);

 private:
  struct Watch {
    engine::Handle<engine::GameObject> vehicle;
    float lostFor = 0;
  };
  Watch& WatchOf(engine::VehicleController& controller);
  void Hook(engine::VehicleController& controller);

  std::unordered_map<const engine::GameObject*, Watch> watches_;  // by vehicle, so many cars cost no search
  double noticeShownAt_ = -1;                                     // real time; below zero while no notice is up
};

}  // namespace game
