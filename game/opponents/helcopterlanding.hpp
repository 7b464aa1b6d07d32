#pragma once
// A helicopter landing zone. When a helicopter's trigger (tag "helicopter", on a child of the
// helicopter) comes in, the helicopter stops and hovers, the level manager plays "stop" and drops
// every vehicle it carries (CarParentNull), and 1 s later the helicopter flies off toward its
// waypoint 1 at speed 50 and the zone switches itself off. A helicopter coming back in while it
// leaves (already heading for waypoint 1) only loses its trigger.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

class GameManagerScript;

class helcopterlanding : public engine::Component {
 public:
  static constexpr int kLeavingWaypoint = 1;
  static constexpr float kLeavingSpeed = 50.0f;

  engine::Handle<engine::GameObject> g;  // the helicopter that came in last

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void MoveHeli();

 private:
  engine::Handle<GameManagerScript> gm;
};

}  // namespace game
