#pragma once
// The rules of the player's plane. Flying into the briefing point (tag "briefpoint") the first
// time shows the mid-level briefing, swaps the decoy's radar marker for the real runway's,
// switches the point off (the way and the radar move on) and pauses the game until the
// briefing's OK, and the objective line takes up the new orders. Standing inside a "Runway" below 2 m/s fills the
// parking gauge by 0.15 a second; a full gauge switches that runway off and completes the level, and leaving the runway
// empties it. Any step inside a "FalseRunway" fails the level, and so does touching anything but a "Bullet" faster than
// 10 m/s: the crash stops the camera following, sets off the explosion and plays its sound. The level manager takes the
// first outcome only.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/unit_value.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GameManagerScript;

class PlaneCollisions : public engine::Component {
 public:
  static constexpr float kParkingSpeed = 2.0f;  // m/s: slower than this counts as standing
  static constexpr float kParkingRate = 0.15f;  // gauge per second of standing
  static constexpr float kCrashSpeed = 10.0f;   // m/s: faster than this is a crash

  engine::Handle<engine::GameObject> explosionParticle;
  std::string explosionSound = "explosion";
  float planeVelocity = 0;  // m/s, refreshed every frame
  engine::Handle<engine::Image> parkingSplash;
  bool briefshow = false;
  engine::Handle<engine::GameObject> MidBriefPanel;
  engine::Handle<engine::GameObject> FalseRadarpoint;
  engine::Handle<engine::GameObject> RunwayRadarObject;
  engine::Handle<engine::GameObject> LFailWrong;
  engine::Handle<engine::GameObject> MCamera;
  // The HUD's objective line, and what it reads once the new orders are given: the old one would
  // still send the player through the marker just flown through.
  engine::Handle<engine::Text> objectiveLine;
  std::string ordersObjective;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  GameManagerScript* Manager();
  void SetFill(float fill);

  engine::Handle<GameManagerScript> gm_;
  engine::UnitValue fill_ = 0;
};

}  // namespace game
