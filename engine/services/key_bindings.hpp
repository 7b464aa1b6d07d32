#pragma once
// Which key or gamepad button does what, as the player chose it (Settings, Controls). The choices
// live in the data directory as `controls.json`, a file a person can read and edit:
//   {"throttle": "w", "brake": "s", "left": "a", "right": "d", "handbrake": "space",
//    "pause": "p", "reset": "r", "tiltup": "q", "tiltdown": "e",
//    "plane": {"throttleup": "w", "throttledown": "s", "pitchup": "down", "pitchdown": "up",
//              "rollleft": "left", "rollright": "right", "yawleft": "a", "yawright": "d",
//              "airbrakes": "space"},
//    "gamepad": {"throttle": "a", "brake": "x", "handbrake": "b", "pause": "start", "reset": "y"}}
// Anything the file leaves out keeps its default, so a file of an older game still reads. A file
// that cannot be used gives one line on standard error and the defaults for everything.
//
// Keys in use at the same time never share: the car's keys (with tilt), the plane's, and pause and
// reset, which work in both. The car's arrows stay with throttle, brake and steering whatever is
// chosen, since the menus need them too; `Pause` always pauses.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/input_names.hpp"

namespace engine {

enum class KeyAction {
  Throttle,
  Brake,
  Left,
  Right,
  Handbrake,
  Pause,
  Reset,
  TiltUp,
  TiltDown,
  ThrottleUp,  // the plane's from here on
  ThrottleDown,
  PitchUp,
  PitchDown,
  RollLeft,
  RollRight,
  YawLeft,
  YawRight,
  AirBrakes,
};
inline constexpr int kKeyActionCount = static_cast<int>(KeyAction::AirBrakes) + 1;

// What a gamepad's buttons do in play; a plane reads throttle and brake as its throttle lever and
// the handbrake as its air brakes. The d-pad, the sticks, the triggers and Back stay as they are.
enum class PadAction { Throttle, Brake, Handbrake, Pause, Reset };
inline constexpr int kPadActionCount = static_cast<int>(PadAction::Reset) + 1;

class KeyBindings {
 public:
  static constexpr const char* kFileName = "controls.json";
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  static KeyCode Key(KeyAction action);
  static KeyCode DefaultKey(KeyAction action);
  static GamepadButton Button(PadAction action);
  static GamepadButton DefaultButton(PadAction action);

  // The drive control a key holds in a layout (the car's arrows included), if any.
  static std::optional<DriveControl> ControlFor(KeyCode key, ControlLayout layout = ControlLayout::Driving);
  // What a gamepad button does in play, if anything.
  static std::optional<PadAction> ActionFor(GamepadButton button);

  // Whether a key or button can be chosen at all (the back key, Return, F11 and Pause are the
  // game's; the arrows only for the plane; the d-pad and Back are the gamepad's menu buttons).
  static bool Choosable(KeyAction action, KeyCode key);
  static bool Choosable(GamepadButton button);

  // Chooses `key` for `action`; an action in use at the same time that had the key takes this
  // one's old key. False, and nothing changes, when the key cannot be chosen or the swap would
  // leave two actions in use together on one key.
  static bool Bind(KeyAction action, KeyCode key);
  static bool Bind(PadAction action, GamepadButton button);
  static void ResetToDefaults();

  // The choices as the file holds them, and read back: nothing is changed when `text` is not
  // sound, and `error` says why in a few words.
  static std::string ToJson();
  static bool FromJson(const std::string& text, std::string& error);

  // Reads `dir`/controls.json: a missing file means the defaults quietly, a bad one the defaults
  // and one line. Save writes the file (false when it cannot).
  static void Load(const std::filesystem::path& dir, bool verbose);
  static bool Save(const std::filesystem::path& dir);
};

// The names the file and the Controls panel use: "throttle", ..., "throttleup", ... (a plane's
// action under its own name in the file's "plane" object).
const char* KeyActionName(KeyAction action);
const char* PadActionName(PadAction action);

}  // namespace engine
