#pragma once
// Working the screens without a mouse: the arrow keys move a visible focus between the controls
// that a pointer could press now (ui_reach.hpp), to the nearest one in that direction; Return or
// Space presses the focused control, once per press. While a panel with an open toggle lies over
// the screen (the settings), only its controls take the focus. The focus starts on the screen's
// main action (FocusFirst), else its top-left control: with the first arrow, or at once when a
// screen comes up after keys were used. Return before any focus presses the main action, or the
// only control of a one-button panel. A focus whose control goes out of reach moves on to the
// next screen's start.
//
// A press (Return, Space) while nothing can be pressed, as while a screen loads or a transition
// covers the screen, is kept for the screen that comes up and pressed there, as if made on it, once
// its controls have stood still for a moment (so that a screen sliding in is pressed where it
// settles, not at the first control to appear): the player who pressed on through a load gets
// what the press was for. A press kept longer than any load takes, a key for the screens pressed
// meanwhile, or the start of driving drops it.
//
// `enabledWhen` says when the keys work the screens (the game keeps the arrows and Space for
// driving while a level runs); without it they always do.
#include <functional>
#include <utility>
#include <vector>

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
  // Puts the focus on `button` (a screen that steps its own controls by keys).
  void Focus(Button* button);
  // The controls the focus can take now, and where it starts among them.
  static std::vector<Button*> Candidates();
  static Button* Start(const std::vector<Button*>& candidates);
  // The focused control of the run's navigator, for the front end's looks; null without one.
  static Button* Current();
  // Whether the arrows and the gamepad's menu buttons work the screens now (a run's navigator
  // whose `enabledWhen` agrees); false without a navigator.
  static bool ScreensHaveKeys();

  void Awake() override;  // the run's one navigator: it survives scene loads
  void Update() override;

 private:
  // Whether a kept press is due now: a screen has come up and stood still.
  bool KeptPressDue();

  Handle<Button> focused_;
  bool keyed_ = false;                  // the screens have been worked by keys since the last drive
  bool kept_ = false;                   // a press made while nothing could take it
  double keptAt_ = 0, stillSince_ = 0;  // real time of the press; since when the screen stands still
  std::vector<std::pair<const Button*, Vector2>> lastSeen_;
};

}  // namespace engine
