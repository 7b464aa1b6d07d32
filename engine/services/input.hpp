#pragma once
// Player input as the game reads it: keys (Escape is the device's back key), the touch count,
// swipe-end events with a direction, and the held state of the driving and flight controls.
//
// Feeders (backends, the script harness, tests) queue input at any time; the InputSystem applies
// it once per frame before Update, so every reader in a frame sees the same state and
// GetKeyDown / GetKeyUp hold for exactly one frame.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Component;
class Engine;

enum class KeyCode {
  Escape, Space, Return, W, A, S, D, UpArrow, DownArrow, LeftArrow, RightArrow, F11,
  Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl,
  B, C, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, T, U, V, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F12,
};
enum class SwipeDirection { Left, Right, Up, Down };
// The controls a vehicle is driven or flown with. A plane reads Throttle and Brake as its throttle
// lever (up, down), Handbrake as its air brakes, and the six flight controls.
enum class DriveControl {
  Throttle, Brake, Left, Right, Handbrake,
  PitchUp, PitchDown, RollLeft, RollRight, YawLeft, YawRight,
};
inline constexpr int kDriveControlCount = static_cast<int>(DriveControl::YawRight) + 1;
// Which controls the player's keys and gamepad hold: a car's, or a plane's (see desktop_input.hpp).
enum class ControlLayout { Driving, Flight };

// Names as scripts write them ("escape", "space", "return", "w", "up", "left", "f11", "0", ...).
std::optional<KeyCode> KeyCodeFromName(const std::string& name);
std::string KeyCodeName(KeyCode key);
// "Left", "Right", "Up", "Down": the names the game compares swipe directions with.
const char* SwipeDirectionName(SwipeDirection direction);
std::optional<SwipeDirection> SwipeDirectionFromName(const std::string& name);  // any case
// "throttle", "brake", "left", "right", "handbrake", "pitchup", "pitchdown", "rollleft",
// "rollright", "yawleft", "yawright".
std::optional<DriveControl> DriveControlFromName(const std::string& name);

class Input {
 public:
  // Installs the InputSystem on the run (done on first use otherwise).
  static void Install(Engine& engine);

  // --- readers ---------------------------------------------------------------------------
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKey(KeyCode key);      // held this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  static int touchCount();
  static bool GetDriveControl(DriveControl control);  // held this frame
  // The layout the front end maps keys and sticks to; a flown vehicle asks for Flight while it
  // is under the player's hands.
  static ControlLayout controlLayout();
  static void SetControlLayout(ControlLayout layout);

  // Swipe ends are delivered to the listeners of live owners in the order they were added;
  // listeners whose owner has been destroyed are dropped.
  static void AddSwipeListener(const Component* owner, std::function<void(SwipeDirection)> listener);
  static void RemoveSwipeListeners(const Component* owner);

  // --- feeders (take effect at the next frame's input sampling) ---------------------------
  static void QueueKeyPress(KeyCode key);  // down in the next frame, up in the one after
  static void SetKeyHeld(KeyCode key, bool held);
  static void SetDriveControl(DriveControl control, bool held);
  static void QueueSwipe(SwipeDirection direction);
  static void SetTouchCount(int count);
};

}  // namespace engine
