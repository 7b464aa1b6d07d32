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

#include "engine/services/input_names.hpp"

namespace engine {

class Component;
class Engine;

enum class InputKind { None, Touch, KeysOrPad };

class Input {
 public:
  // Installs the InputSystem on the run (done on first use otherwise).
  static void Install(Engine& engine);

  // --- readers ---------------------------------------------------------------------------
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKey(KeyCode key);      // held this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  static int touchCount();
  // Which kind of press came last: a finger on the screen, or a key or gamepad button (a stick
  // pushed counts with the buttons). None until the first press of the run.
  static InputKind lastPressKind();
  // Whether the machine has a touch screen (the front end says so; none headless).
  static bool hasTouchScreen();
  // A gamepad button that went down this frame (the front end also turns buttons into keys and
  // controls; this is for a screen that asks which button the player pressed).
  static bool GetButtonDown(GamepadButton button);
  static bool GetDriveControl(DriveControl control);  // held this frame
  // How far the control is pushed this frame, 0..1: a stick's or trigger's own amount while one
  // gives it, else 1 while the control is held (a key, a pedal, a script's hold) and 0 when not.
  static float GetDriveAmount(DriveControl control);
  // Whether this frame's amount comes from a stick or trigger rather than a digital hold.
  static bool IsDriveAnalog(DriveControl control);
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
  // An analog amount 0..1 (clamped); 0 hands the control back to its digital hold.
  static void SetDriveAmount(DriveControl control, float amount);
  static void QueueButtonPress(GamepadButton button);  // down in the next frame only
  static void QueueSwipe(SwipeDirection direction);
  static void SetTouchCount(int count);
  static void NoteFingerDown();  // a finger touched the screen (the next frame's press kind)
  static void SetTouchScreen(bool present);
};

}  // namespace engine
