/*
 * Polls the bound keys each frame and turns them into button presses and tilt changes.
 */
#include "game/level/level_keys.hpp"

#include "engine/services/input.hpp"
#include "engine/services/key_bindings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_reach.hpp"
#include "game/level/ui_controller.hpp"

namespace game {

using engine::Input;
using engine::KeyAction;
using engine::KeyBindings;
using engine::KeyCode;

void LevelKeys::Update() {
  if (Input::GetKeyDown(KeyBindings::Key(KeyAction::Pause)) || Input::GetKeyDown(KeyCode::Pause)) {
    // The resume button is tried only when the pause press fails, so one key both pauses and
    // resumes.
    if (!engine::PressIfReachable(pauseButton.get())) engine::PressIfReachable(resumeButton.get());
  }
  if (Input::GetKeyDown(KeyBindings::Key(KeyAction::Reset))) engine::PressIfReachable(resetButton.get());
  if (airControl != 0) {
    const bool up = Input::GetKey(KeyBindings::Key(KeyAction::TiltUp));
    const bool down = Input::GetKey(KeyBindings::Key(KeyAction::TiltDown));
    // Both keys held cancel out to 0, the same as neither.
    Tilt(up == down ? 0 : up ? -1 : 1);
  }
}

// No Update follows to notice the key's release, so a held tilt ends here.
void LevelKeys::OnDisable() { Tilt(0); }

void LevelKeys::Tilt(int side) {
  if (side == tilt_) return;
  tilt_ = side;
  if (ui) ui->RotateAngelCar(airControl * static_cast<float>(side));
}

}  // namespace game
