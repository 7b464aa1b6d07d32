#pragma once
// Which key drives each car control, as the player chose it (Settings, Controls). The arrow keys
// stay with throttle, brake and steering whatever is chosen, since the menus need them too; the
// choices live in the data directory as `controls.json`, a file a person can read and edit:
//   {"throttle": "w", "brake": "s", "left": "a", "right": "d", "handbrake": "space"}
// A file that cannot be used gives one line on standard error and the default keys.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/input_names.hpp"

namespace engine {

class KeyBindings {
 public:
  static constexpr std::array kControls{DriveControl::Throttle, DriveControl::Brake, DriveControl::Left,
                                        DriveControl::Right, DriveControl::Handbrake};
  static constexpr const char* kFileName = "controls.json";
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  // The key chosen for a control of kControls (others: none).
  static std::optional<KeyCode> Key(DriveControl control);
  static KeyCode DefaultKey(DriveControl control);
  // The chosen control a key drives, if any (the arrows are not counted: they are fixed).
  static std::optional<DriveControl> ControlFor(KeyCode key);
  // Keys the game keeps for itself (the back key, Return, the arrows, F11, pause, reset, tilt).
  static bool Reserved(KeyCode key);

  // Chooses `key` for `control`; a control that had the key before takes this one's old key.
  // False, and nothing changes, for a reserved key or a control outside kControls.
  static bool Bind(DriveControl control, KeyCode key);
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

}  // namespace engine
