/*
 * Keeps the player's choice of keys and gamepad buttons in two process-wide tables indexed by
 * action, and turns a key or button back into the control or action it stands for. Actions in use
 * at the same time may not share a key, while a car action and a plane action may. Bind keeps to
 * this by swapping, and FromJson by refusing the file. Load starts from the defaults and then
 * takes the file's choices whole or not at all; Save writes the tables out as JSON.
 */
#include "engine/services/key_bindings.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/debug.hpp"
#include "engine/core/printable.hpp"
#include "engine/services/text_file.hpp"

namespace engine {
namespace {

using Keys = std::array<KeyCode, kKeyActionCount>;
using Buttons = std::array<GamepadButton, kPadActionCount>;

// Indexed by KeyAction's value, so the order here must follow the enum. W, S, A, D and Space each
// stand twice, which is allowed only between a car action and a plane action.
constexpr Keys kDefaultKeys{
    KeyCode::W,       KeyCode::S,         KeyCode::A,          KeyCode::D, KeyCode::Space, KeyCode::P,
    KeyCode::R,       KeyCode::Q,         KeyCode::E,          KeyCode::W, KeyCode::S,     KeyCode::DownArrow,
    KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D,     KeyCode::Space,
};
constexpr Buttons kDefaultButtons{GamepadButton::A, GamepadButton::X, GamepadButton::B, GamepadButton::Start,
                                  GamepadButton::Y};

// Which actions are in use at the same time: the car's with each other, the plane's with each
// other, and pause and reset with everything.
enum class Group { Car, Both, Plane };

// Relies on the enum's order: everything from ThrottleUp on counts as the plane's, so a new car
// action has to stand before it.
Group GroupOf(KeyAction action) {
  if (action == KeyAction::Pause || action == KeyAction::Reset) return Group::Both;
  return action >= KeyAction::ThrottleUp ? Group::Plane : Group::Car;
}

// Tells whether one key on both actions would be ambiguous. Throttle and PitchUp may share a key,
// Throttle and Brake may not, and Pause may share with no other action.
bool InUseTogether(KeyAction a, KeyAction b) {
  if (a == b) return false;
  const Group ga = GroupOf(a), gb = GroupOf(b);
  return ga == gb || ga == Group::Both || gb == Group::Both;
}

KeyAction ActionAt(int i) { return static_cast<KeyAction>(i); }
std::size_t Index(KeyAction a) { return static_cast<std::size_t>(a); }
std::size_t Index(PadAction a) { return static_cast<std::size_t>(a); }

// Filled from the defaults on first use and shared by the whole process. Callers get a reference,
// so assigning through it rebinds at once.
Keys& ChosenKeys() {
  static Keys keys = kDefaultKeys;
  return keys;
}

Buttons& ChosenButtons() {
  static Buttons buttons = kDefaultButtons;
  return buttons;
}

bool IsArrow(KeyCode key) {
  return key == KeyCode::UpArrow || key == KeyCode::DownArrow || key == KeyCode::LeftArrow ||
         key == KeyCode::RightArrow;
}

// The first two actions in use together on one key, if any.
std::optional<std::pair<KeyAction, KeyAction>> Clash(const Keys& keys) {
  for (int i = 0; i < kKeyActionCount; ++i)
    for (int k = i + 1; k < kKeyActionCount; ++k)
      if (keys[i] == keys[k] && InUseTogether(ActionAt(i), ActionAt(k))) return std::pair{ActionAt(i), ActionAt(k)};
  return std::nullopt;
}

// Gamepad actions have no groups: all of them count as in use together, so a repeated button is a
// clash whichever two actions hold it.
std::optional<std::pair<PadAction, PadAction>> Clash(const Buttons& buttons) {
  for (int i = 0; i < kPadActionCount; ++i)
    for (int k = i + 1; k < kPadActionCount; ++k)
      if (buttons[i] == buttons[k]) return std::pair{static_cast<PadAction>(i), static_cast<PadAction>(k)};
  return std::nullopt;
}

void Complain(const std::string& line, bool verbose) {
  Debug::LogWarning(line);
  if (!verbose) std::fprintf(stderr, "Warning: %s\n", line.c_str());
}

// A name from the file, cut short and made printable: it may hold a newline or a terminal escape.
std::string Quoted(const std::string& name) {
  // At most 40 bytes are taken, cut before the escaping so that an escape written out is not
  // split.
  std::string out = "\"";
  out.append(EscapeControls(name.substr(0, 40))).push_back('"');
  return out;
}

// Reads the entries of one object of the file into `keys` (actions of `group`, or the car's and
// both's at the top); false with `error` at the first entry that cannot be used.
bool ReadKeys(const nlohmann::json& object, bool plane, Keys& keys, std::string& error) {
  // Entries before a bad one are already in `keys` when this gives up, so the caller passes a
  // working copy and drops it on false.
  for (const auto& [name, value] : object.items()) {
    // These two hold objects of their own, which FromJson reads separately.
    if (!plane && (name == "plane" || name == "gamepad")) continue;
    std::optional<KeyAction> action;
    // The name must belong to the group being read: "pitchup" is refused at the top, and
    // "throttle" inside "plane".
    for (int i = 0; i < kKeyActionCount; ++i)
      if (name == KeyActionName(ActionAt(i)) && (GroupOf(ActionAt(i)) == Group::Plane) == plane) action = ActionAt(i);
    if (!action) {
      error = Quoted(name) +
              (plane ? " is not a plane control that can be chosen" : " is not a control that can be chosen");
      return false;
    }
    // A number or null in place of a name counts as no key; get<std::string> would throw on it.
    const auto key = value.is_string() ? KeyCodeFromName(value.get<std::string>()) : std::nullopt;
    if (!key || !KeyBindings::Choosable(*action, *key)) {
      error = "the key of " + Quoted(name) + " is not a key that can be chosen";
      return false;
    }
    keys[Index(*action)] = *key;
  }
  return true;
}

bool ReadButtons(const nlohmann::json& object, Buttons& buttons, std::string& error) {
  for (const auto& [name, value] : object.items()) {
    std::optional<PadAction> action;
    for (int i = 0; i < kPadActionCount; ++i)
      if (name == PadActionName(static_cast<PadAction>(i))) action = static_cast<PadAction>(i);
    if (!action) {
      error = Quoted(name) + " is not a gamepad control that can be chosen";
      return false;
    }
    const auto button = value.is_string() ? GamepadButtonFromName(value.get<std::string>()) : std::nullopt;
    if (!button || !KeyBindings::Choosable(*button)) {
      error = "the button of " + Quoted(name) + " is not a button that can be chosen";
      return false;
    }
    buttons[Index(*action)] = *button;
  }
  return true;
}

}  // namespace

// These are also the entry names in the saved file. ToJson writes them and ReadKeys compares them
// exactly, so after a rename here, files with the old name are refused.
const char* KeyActionName(KeyAction action) {
  switch (action) {
    case KeyAction::Throttle: return "throttle";
    case KeyAction::Brake: return "brake";
    case KeyAction::Left: return "left";
    case KeyAction::Right: return "right";
    case KeyAction::Handbrake: return "handbrake";
    case KeyAction::Pause: return "pause";
    case KeyAction::Reset: return "reset";
    case KeyAction::TiltUp: return "tiltup";
    case KeyAction::TiltDown: return "tiltdown";
    case KeyAction::ThrottleUp: return "throttleup";
    case KeyAction::ThrottleDown: return "throttledown";
    case KeyAction::PitchUp: return "pitchup";
    case KeyAction::PitchDown: return "pitchdown";
    case KeyAction::RollLeft: return "rollleft";
    case KeyAction::RollRight: return "rollright";
    case KeyAction::YawLeft: return "yawleft";
    case KeyAction::YawRight: return "yawright";
    case KeyAction::AirBrakes: return "airbrakes";
  }
  return "?";
}

const char* PadActionName(PadAction action) {
  switch (action) {
    case PadAction::Throttle: return "throttle";
    case PadAction::Brake: return "brake";
    case PadAction::Handbrake: return "handbrake";
    case PadAction::Pause: return "pause";
    case PadAction::Reset: return "reset";
  }
  return "?";
}

KeyCode KeyBindings::Key(KeyAction action) { return ChosenKeys()[Index(action)]; }
KeyCode KeyBindings::DefaultKey(KeyAction action) { return kDefaultKeys[Index(action)]; }
GamepadButton KeyBindings::Button(PadAction action) { return ChosenButtons()[Index(action)]; }
GamepadButton KeyBindings::DefaultButton(PadAction action) { return kDefaultButtons[Index(action)]; }

// The first action found on the key decides, and no second one can be there, since actions of one
// layout may not share a key. Keys bound to pause, reset or the tilt actions give no control.
std::optional<DriveControl> KeyBindings::ControlFor(KeyCode key, ControlLayout layout) {
  static constexpr std::pair<KeyAction, DriveControl> kCar[] = {{KeyAction::Throttle, DriveControl::Throttle},
                                                                {KeyAction::Brake, DriveControl::Brake},
                                                                {KeyAction::Left, DriveControl::Left},
                                                                {KeyAction::Right, DriveControl::Right},
                                                                {KeyAction::Handbrake, DriveControl::Handbrake}};
  static constexpr std::pair<KeyAction, DriveControl> kPlane[] = {
      {KeyAction::ThrottleUp, DriveControl::Throttle}, {KeyAction::ThrottleDown, DriveControl::Brake},
      {KeyAction::PitchUp, DriveControl::PitchUp},     {KeyAction::PitchDown, DriveControl::PitchDown},
      {KeyAction::RollLeft, DriveControl::RollLeft},   {KeyAction::RollRight, DriveControl::RollRight},
      {KeyAction::YawLeft, DriveControl::YawLeft},     {KeyAction::YawRight, DriveControl::YawRight},
      {KeyAction::AirBrakes, DriveControl::Handbrake}};
  if (layout == ControlLayout::Flight) {
    for (const auto& [action, control] : kPlane)
      if (Key(action) == key) return control;
    return std::nullopt;
  }
  // While driving, the arrows are fixed and work beside the chosen keys: Throttle answers to
  // UpArrow and to its own key. In Flight they mean only what is bound to them.
  switch (key) {
    case KeyCode::UpArrow: return DriveControl::Throttle;
    case KeyCode::DownArrow: return DriveControl::Brake;
    case KeyCode::LeftArrow: return DriveControl::Left;
    case KeyCode::RightArrow: return DriveControl::Right;
    default: break;
  }
  for (const auto& [action, control] : kCar)
    if (Key(action) == key) return control;
  return std::nullopt;
}

// No two actions share a button, so the first match is the only one. A button without an action,
// such as DpadUp, which cannot be chosen, gives nothing.
std::optional<PadAction> KeyBindings::ActionFor(GamepadButton button) {
  for (int i = 0; i < kPadActionCount; ++i)
    if (ChosenButtons()[i] == button) return static_cast<PadAction>(i);
  return std::nullopt;
}

// Arrows are left to plane actions because ControlFor ties them to the car's controls while
// driving. Pause and reset are refused them as well, being in use there too.
bool KeyBindings::Choosable(KeyAction action, KeyCode key) {
  switch (key) {
    case KeyCode::Escape:
    case KeyCode::Return:
    case KeyCode::F11:
    case KeyCode::Pause: return false;
    default: return !IsArrow(key) || GroupOf(action) == Group::Plane;
  }
}

bool KeyBindings::Choosable(GamepadButton button) {
  switch (button) {
    case GamepadButton::A:
    case GamepadButton::B:
    case GamepadButton::X:
    case GamepadButton::Y:
    case GamepadButton::Start:
    case GamepadButton::LeftShoulder:
    case GamepadButton::RightShoulder: return true;
    default: return false;
  }
}

// Swaps keys instead of leaving an action without one: with Throttle on W and Brake on S,
// Bind(Throttle, S) puts Brake on W. It works on a copy, so a refusal halfway changes nothing. An
// action of the other set on the same key is left alone, and binding the key an action already has
// succeeds without a change.
bool KeyBindings::Bind(KeyAction action, KeyCode key) {
  if (!Choosable(action, key)) return false;
  Keys keys = ChosenKeys();
  const KeyCode old = keys[Index(action)];
  // The action that had the key takes over the one this action gives up.
  for (int i = 0; i < kKeyActionCount; ++i)
    if (keys[i] == key && InUseTogether(action, ActionAt(i))) {
      if (!Choosable(ActionAt(i), old)) return false;  // an arrow of the plane's cannot go to the car
      keys[i] = old;
    }
  // Example of a swap that fails below: with Throttle and ThrottleUp on W and Pause on P,
  // Bind(Throttle, P) sends Pause to W, where it meets ThrottleUp, so the call is refused.
  keys[Index(action)] = key;
  // Pause and reset overlap both sets: a swap with one of them can land on a key the other set uses.
  if (Clash(keys)) return false;
  ChosenKeys() = keys;
  return true;
}

// With buttons unique to begin with, a swap keeps them unique, so it runs in place without a clash
// check. The loop has to come before the last assignment, because it hands on the button this
// action still holds.
bool KeyBindings::Bind(PadAction action, GamepadButton button) {
  if (!Choosable(button)) return false;
  Buttons& buttons = ChosenButtons();
  for (GamepadButton& other : buttons)
    if (other == button) other = buttons[Index(action)];
  buttons[Index(action)] = button;
  return true;
}

void KeyBindings::ResetToDefaults() {
  ChosenKeys() = kDefaultKeys;
  ChosenButtons() = kDefaultButtons;
}

// ordered_json keeps the order of insertion, so actions appear in enum order with the two nested
// objects last. Car, pause and reset entries go to the top level, where ReadKeys looks for them.
std::string KeyBindings::ToJson() {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  nlohmann::ordered_json plane = nlohmann::ordered_json::object();
  nlohmann::ordered_json pad = nlohmann::ordered_json::object();
  for (int i = 0; i < kKeyActionCount; ++i)
    (GroupOf(ActionAt(i)) == Group::Plane ? plane : j)[KeyActionName(ActionAt(i))] = KeyCodeName(ChosenKeys()[i]);
  for (int i = 0; i < kPadActionCount; ++i)
    pad[PadActionName(static_cast<PadAction>(i))] = GamepadButtonName(ChosenButtons()[i]);
  j["plane"] = plane;
  j["gamepad"] = pad;
  return j.dump(2) + "\n";
}

bool KeyBindings::FromJson(const std::string& text, std::string& error) {
  // With exceptions switched off, text that does not parse comes back as a discarded value.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = j.is_discarded() ? "it is not JSON" : "it is not a JSON object";
    return false;
  }
  Keys keys = kDefaultKeys;  // whatever the file leaves out keeps its default
  Buttons buttons = kDefaultButtons;
  if (!ReadKeys(j, false, keys, error)) return false;
  for (const char* part : {"plane", "gamepad"}) {
    if (!j.contains(part)) continue;
    if (!j[part].is_object()) {
      error = Quoted(part).append(" is not a JSON object");
      return false;
    }
    // The std::string makes this a comparison of text; two bare literals would be compared as
    // pointers.
    if (!(part == std::string("plane") ? ReadKeys(j[part], true, keys, error) : ReadButtons(j[part], buttons, error)))
      return false;
  }
  // Checked only once all entries are in, so a file may swap two keys without failing halfway.
  // Defaults count too: moving one action onto a key that another in use with it keeps by default
  // refuses the file.
  if (const auto clash = Clash(keys)) {
    error = Quoted(KeyActionName(clash->first)) + " and " + Quoted(KeyActionName(clash->second)) + " share a key";
    return false;
  }
  if (const auto clash = Clash(buttons)) {
    error = "the gamepad's " + Quoted(PadActionName(clash->first)) + " and " + Quoted(PadActionName(clash->second)) +
            " share a button";
    return false;
  }
  // The shared tables are written only here, after the last check, so a refused file leaves the
  // bindings as they were.
  ChosenKeys() = keys;
  ChosenButtons() = buttons;
  return true;
}

// Resetting first means that every early way out leaves the defaults in force. A missing file is
// normal and gives no warning; one that cannot be read or is refused gives one.
void KeyBindings::Load(const std::filesystem::path& dir, bool verbose) {
  ResetToDefaults();
  const std::filesystem::path path = dir / kFileName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::string error;
  const auto text = files::ReadAll(path, kMaxFileBytes, error);
  if (text && FromJson(*text, error)) return;
  Complain(EscapeControls(path.string()) + ": " + error + "; the default controls are used", verbose);
}

// The temporary file stands in the same directory, so the rename stays within one file system. The
// directory is not created here: if it is missing, the result is false.
bool KeyBindings::Save(const std::filesystem::path& dir) {
  const std::filesystem::path path = dir / kFileName;
  const std::filesystem::path temporary = dir / (std::string(kFileName) + ".new");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << ToJson();
    // A stream that failed to open or to write fails this test as well, so it covers all the
    // steps, and the old file is still untouched. The end of the block closes the file before the
    // rename.
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);  // a crash mid-write leaves the old file whole
  return !ec;
}

}  // namespace engine
