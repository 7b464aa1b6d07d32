#pragma once
// The level's drift binding: while the player vehicle slides sideways on its wheels at speed it
// earns drift points, one per `secondsPerPoint` of drifting, each passed to the interface's
// UpdateDriftPoints (1000 points pay 1000 coins).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class GameManagerScript;
class UIController;

class DriftMeter : public engine::Component {
 public:
  engine::Handle<GameManagerScript> gm;
  engine::Handle<UIController> ui;
  float minSlipDegrees = 20;  // between heading and motion
  float minSpeed = 25;        // km/h
  float secondsPerPoint = 0.05f;

  void Update() override;

 private:
  float drifting_ = 0;  // seconds of drifting not yet paid as points
};

}  // namespace game
