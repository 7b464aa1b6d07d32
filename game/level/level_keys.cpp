#include "game/level/level_keys.hpp"

#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_reach.hpp"
#include "game/level/ui_controller.hpp"

namespace game {

using engine::Input;
using engine::KeyCode;

void LevelKeys::Update() {
  if (Input::GetKeyDown(KeyCode::P) || Input::GetKeyDown(KeyCode::Pause)) {
    if (!engine::PressIfReachable(pauseButton.get())) engine::PressIfReachable(resumeButton.get());
  }
  if (Input::GetKeyDown(KeyCode::R)) engine::PressIfReachable(resetButton.get());
  if (airControl != 0) {
    const bool up = Input::GetKey(KeyCode::Q), down = Input::GetKey(KeyCode::E);
    Tilt(up == down ? 0 : up ? -1 : 1);
  }
}

void LevelKeys::OnDisable() { Tilt(0); }

void LevelKeys::Tilt(int side) {
  if (side == tilt_) return;
  tilt_ = side;
  if (ui) ui->RotateAngelCar(airControl * static_cast<float>(side));
}

}  // namespace game
