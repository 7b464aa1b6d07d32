#pragma once
// The desktop's keys for the level's own controls (the player's choice, key_bindings.hpp; by
// default): P or Pause presses the pause control (and, paused, the resume control), R the reset
// control, and Q / E hold the air-control tilt (nose up / nose down) as the on-screen tilt
// controls do. A key presses a control only where a
// pointer could reach it, so the start panel, a dialog or an ad over the level holds the keys off.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Button;
}

namespace game {

class UIController;

class LevelKeys : public engine::Component {
 public:
  engine::Handle<engine::Button> pauseButton;
  engine::Handle<engine::Button> resumeButton;
  engine::Handle<engine::Button> resetButton;  // absent in a flown level
  engine::Handle<UIController> ui;
  float airControl = 0;  // what a held tilt key passes to RotateAngelCar; 0: no tilt keys

  void Update() override;
  void OnDisable() override;

 private:
  void Tilt(int side);
  int tilt_ = 0;  // -1 nose up, 1 nose down
};

}  // namespace game
