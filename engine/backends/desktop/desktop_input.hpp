#pragma once
// The player's hands on the desktop: keyboard, mouse, touches and a gamepad, turned into what the
// game reads through Input (keys, the back key, touches, swipes, driving controls) and into
// presses of the UI's controls. Knows no window system: the SDL layer (sdl_events.cpp) and tests
// feed it.
//
// The keys are the player's choice (key_bindings.hpp); by default:
//   W / Up: throttle   S / Down: brake   A / Left, D / Right: steering   Space: handbrake
//   Escape: the back key   F11: fullscreen
//   Gamepad: right trigger throttle, left trigger brake, left stick or d-pad steering; the
//            buttons as chosen (A throttle, X brake, B handbrake, Start pause, Y reset); Back
//            is the back key. On the screens (FocusNavigator::ScreensHaveKeys) the d-pad and A
//            also press the arrows and Return for the focus, and B is the back key instead of
//            anything chosen for it. The stick and the triggers also pass how far they are
//            pushed (Input::GetDriveAmount), so the car steers and accelerates by as much; their
//            digital holds (past kStickDeadZone, kTriggerThreshold) serve menus. Every button
//            press also reaches Input::GetButtonDown, for the Controls panel.
//
// In the flight layout (Input::controlLayout(), asked for by a plane under the player's hands):
//   W / S: throttle up / down   Up / Down: nose down / up   Left / Right: roll   A / D: yaw
//   Space: air brakes
//   Gamepad: right trigger or the throttle button up, left trigger or the brake button down,
//            left stick or d-pad pitch (forward: nose down) and roll, right stick yaw, the
//            handbrake button air brakes
//
// A press that ends over the control it began on clicks it, unless the pointer travelled far
// enough to make a swipe (a drag that is mostly horizontal or mostly vertical). Holding a
// HoldButton keeps it pressed until the pointer lets go, and holds its driving control meanwhile.
// While a full-screen ad covers the game the pointer only reaches the ad.
//
// Driving controls are passed on when they change, so other feeders of Input are not overruled.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/services/input.hpp"
#include "engine/services/key_bindings.hpp"

namespace engine {
class Button;
class HoldButton;
class Scrollbar;
class ScrollRect;
}  // namespace engine

namespace engine::desktop {

enum class GamepadAxis { LeftX, LeftY, RightX, LeftTrigger, RightTrigger };
using engine::GamepadButton;

// Which drive control a key holds in a layout, if any.
std::optional<DriveControl> DriveControlForKey(KeyCode key, ControlLayout layout = ControlLayout::Driving);

class DesktopInput {
 public:
  static constexpr int kMouse = -1;  // pointer id of the mouse; touches use their own ids
  static constexpr float kStickDeadZone = 0.3f;
  static constexpr float kTriggerThreshold = 0.2f;
  static constexpr float kAnalogDeadZone = 0.12f;  // below it a resting stick or trigger gives nothing

  std::function<void()> onToggleFullscreen;

  // The window's size in pixels, for pointer positions and swipe lengths.
  void SetWindowSize(Vector2 size) { windowSize_ = size; }

  void KeyDown(KeyCode key);  // the first down of a key; repeats are not passed on
  void KeyUp(KeyCode key);

  // Positions in window pixels from the top-left corner.
  void PointerDown(int pointer, Vector2 pixel);
  void PointerMove(int pointer, Vector2 pixel);
  void PointerUp(int pointer, Vector2 pixel);
  void PointerCancel(int pointer);  // a touch the system took away: no click, no swipe

  void GamepadAxisMoved(GamepadAxis axis, float value);  // sticks -1..1, triggers 0..1
  void GamepadButtonChanged(GamepadButton button, bool down);

  // Lets go of everything held (focus lost, gamepad removed).
  void ReleaseAll();
  // After each engine frame: taps that came and went between two frames have been seen.
  void AfterFrame();

  // For the buttons' looks: the button under the mouse, and the one held down under a pointer.
  Button* hoveredButton();
  Button* pressedButton() const;

  // The smallest travel that makes a swipe, in pixels of this window.
  float swipeThreshold() const;

 private:
  struct Press {
    Vector2 start;
    Vector2 last;
    Handle<Button> button;
    Handle<HoldButton> hold;
    Handle<Scrollbar> scrollbar;
    Handle<ScrollRect> scrollRect;
    bool onAd = false;
  };

  void RefreshControls();
  void RefreshAmounts(ControlLayout layout, const std::array<bool, kDriveControlCount>& digital);
  void RefreshTouches();
  void DragScrollbar(Scrollbar& scrollbar, Vector2 pixel);
  void EndPress(const Press& press, Vector2 pixel);
  Vector2 Fraction(Vector2 pixel) const;

  Vector2 windowSize_{1280, 720};
  std::array<bool, kDriveControlCount> sentControls_{};  // what Input was last told, by DriveControl
  std::array<float, kDriveControlCount> sentAmounts_{};
  std::set<KeyCode> heldKeys_;
  std::set<KeyCode> downSinceFrame_;
  std::map<int, Press> presses_;
  float stickX_ = 0, stickY_ = 0, rightStickX_ = 0;
  bool dpadLeft_ = false, dpadRight_ = false, dpadUp_ = false, dpadDown_ = false;
  float leftTrigger_ = 0, rightTrigger_ = 0;
  std::set<GamepadButton> heldButtons_;
  bool mouseKnown_ = false;
  Vector2 mouse_{0, 0};
};

}  // namespace engine::desktop
