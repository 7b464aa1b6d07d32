#pragma once
// Working the screens without a mouse: the arrow keys move a visible focus between the controls
// that a pointer could press now (ui_reach.hpp), to the nearest one in that direction; Return or
// Space presses the focused control. The focus starts at the top-left control with the first
// arrow, and is dropped when its control goes out of reach.
//
// `enabledWhen` says when the keys work the screens (the game keeps the arrows and Space for
// driving while a level runs); without it they always do.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Button;

class FocusNavigator : public Component {
 public:
  std::function<bool()> enabledWhen;
  // When Left/Right belong to the screen itself (the garage slides its vehicles with them) and
  // only Up/Down move the focus.
  std::function<bool()> sidewaysTaken;

  Button* focused() const { return focused_.get(); }
  // Moves the focus one step in `direction` (screen axes: x right, y up).
  void Move(Vector2 direction);
  // The focused control of the run's navigator, for the front end's looks; null without one.
  static Button* Current();
  // Whether the arrows and the gamepad's menu buttons work the screens now (a run's navigator
  // whose `enabledWhen` agrees); false without a navigator.
  static bool ScreensHaveKeys();

  void Awake() override;  // the run's one navigator: it survives scene loads
  void Update() override;

 private:
  Handle<Button> focused_;
};

}  // namespace engine
