#pragma once
// The keys, swipe directions and driving controls, and their names as scripts and the game
// write them.
#include <optional>
#include <string>

namespace engine {

enum class KeyCode {
  Escape,
  Space,
  Return,
  W,
  A,
  S,
  D,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  F11,
  Backspace,
  Tab,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  B,
  C,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  T,
  U,
  V,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F12,
  Pause,
};
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Pause) + 1;
enum class SwipeDirection { Left, Right, Up, Down };
// A gamepad's buttons as the game knows them (the layout of the common console pads).
enum class GamepadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  LeftShoulder,
  RightShoulder,
};
inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::RightShoulder) + 1;
// The controls a vehicle is driven or flown with. A plane reads Throttle and Brake as its throttle
// lever (up, down), Handbrake as its air brakes, and the six flight controls.
enum class DriveControl {
  Throttle,
  Brake,
  Left,
  Right,
  Handbrake,
  PitchUp,
  PitchDown,
  RollLeft,
  RollRight,
  YawLeft,
  YawRight,
};
inline constexpr int kDriveControlCount = static_cast<int>(DriveControl::YawRight) + 1;
// Which controls the player's keys and gamepad hold: a car's, or a plane's (see desktop_input.hpp).
enum class ControlLayout { Driving, Flight };

// Names as scripts write them ("escape", "space", "return", "w", "up", "left", "f11", "0", ...).
std::optional<KeyCode> KeyCodeFromName(const std::string& name);
std::string KeyCodeName(KeyCode key);
// "a", "b", "x", "y", "back", "start", "dpadup", "dpaddown", "dpadleft", "dpadright",
// "leftshoulder", "rightshoulder" (any case).
std::optional<GamepadButton> GamepadButtonFromName(const std::string& name);
std::string GamepadButtonName(GamepadButton button);
// "Left", "Right", "Up", "Down": the names the game compares swipe directions with.
const char* SwipeDirectionName(SwipeDirection direction);
std::optional<SwipeDirection> SwipeDirectionFromName(const std::string& name);  // any case
// "throttle", "brake", "left", "right", "handbrake", "pitchup", "pitchdown", "rollleft",
// "rollright", "yawleft", "yawright".
std::optional<DriveControl> DriveControlFromName(const std::string& name);
const char* DriveControlName(DriveControl control);

}  // namespace engine
