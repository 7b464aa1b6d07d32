/*
 * Translates between input values and their text names. Keys, gamepad buttons and drive controls
 * each have a table that FromName and NameIn search in either direction; swipe directions use a
 * switch, and their reverse lookup goes through it. Names are read without regard to case. An
 * unknown name gives nullopt, and a value without a name gives "?".
 */
#include "engine/services/input_names.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// Works on its own copy of the text, byte by byte. The cast is needed because tolower is undefined
// for negative char values other than EOF.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Lookups both ways in a table of values and their lower-case names.
template <typename T, std::size_t N>
std::optional<T> FromName(const std::pair<T, const char*> (&table)[N], const std::string& name) {
  // Only the name asked for is lowered, so a table entry containing a capital could never be
  // found: "LeftShift" becomes "leftshift" and matches the entry spelled that way.
  const std::string lower = Lower(name);
  for (const auto& [value, text] : table)
    if (lower == text) return value;
  // An empty name ends here as well, since no table holds an empty text.
  return std::nullopt;
}

// The array size N is deduced from the table, so adding an entry needs no change here. The result
// points at a string literal, which lives as long as the program and must not be freed.
template <typename T, std::size_t N>
const char* NameIn(const std::pair<T, const char*> (&table)[N], T value) {
  for (const auto& [v, text] : table)
    if (v == value) return text;
  // No table contains "?", so this fallback does not turn back into a value when it is looked up.
  return "?";
}

// Every key under the name scripts use for it.
const std::pair<KeyCode, const char*> kKeyNames[] = {
    {KeyCode::Escape, "escape"},
    {KeyCode::Space, "space"},
    {KeyCode::Return, "return"},
    {KeyCode::W, "w"},
    {KeyCode::A, "a"},
    {KeyCode::S, "s"},
    {KeyCode::D, "d"},
    {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},
    {KeyCode::LeftArrow, "left"},
    {KeyCode::RightArrow, "right"},
    {KeyCode::F11, "f11"},
    {KeyCode::Backspace, "backspace"},
    {KeyCode::Tab, "tab"},
    {KeyCode::LeftShift, "leftshift"},
    {KeyCode::RightShift, "rightshift"},
    {KeyCode::LeftControl, "leftcontrol"},
    {KeyCode::RightControl, "rightcontrol"},
    {KeyCode::B, "b"},
    {KeyCode::C, "c"},
    {KeyCode::E, "e"},
    {KeyCode::F, "f"},
    {KeyCode::G, "g"},
    {KeyCode::H, "h"},
    {KeyCode::I, "i"},
    {KeyCode::J, "j"},
    {KeyCode::K, "k"},
    {KeyCode::L, "l"},
    {KeyCode::M, "m"},
    {KeyCode::N, "n"},
    {KeyCode::O, "o"},
    {KeyCode::P, "p"},
    {KeyCode::Q, "q"},
    {KeyCode::R, "r"},
    {KeyCode::T, "t"},
    {KeyCode::U, "u"},
    {KeyCode::V, "v"},
    {KeyCode::X, "x"},
    {KeyCode::Y, "y"},
    {KeyCode::Z, "z"},
    {KeyCode::Alpha0, "0"},
    {KeyCode::Alpha1, "1"},
    {KeyCode::Alpha2, "2"},
    {KeyCode::Alpha3, "3"},
    {KeyCode::Alpha4, "4"},
    {KeyCode::Alpha5, "5"},
    {KeyCode::Alpha6, "6"},
    {KeyCode::Alpha7, "7"},
    {KeyCode::Alpha8, "8"},
    {KeyCode::Alpha9, "9"},
    {KeyCode::F1, "f1"},
    {KeyCode::F2, "f2"},
    {KeyCode::F3, "f3"},
    {KeyCode::F4, "f4"},
    {KeyCode::F5, "f5"},
    {KeyCode::F6, "f6"},
    {KeyCode::F7, "f7"},
    {KeyCode::F8, "f8"},
    {KeyCode::F9, "f9"},
    {KeyCode::F10, "f10"},
    {KeyCode::F12, "f12"},
    {KeyCode::Pause, "pause"},
};

// Kept apart from the keys because names overlap: "a" is a key in one table and a button in the
// other, and the function called decides which is meant. A new button needs an entry here, or its
// name comes out as "?".
const std::pair<GamepadButton, const char*> kButtonNames[] = {
    {GamepadButton::A, "a"},
    {GamepadButton::B, "b"},
    {GamepadButton::X, "x"},
    {GamepadButton::Y, "y"},
    {GamepadButton::Back, "back"},
    {GamepadButton::Start, "start"},
    {GamepadButton::DpadUp, "dpadup"},
    {GamepadButton::DpadDown, "dpaddown"},
    {GamepadButton::DpadLeft, "dpadleft"},
    {GamepadButton::DpadRight, "dpadright"},
    {GamepadButton::LeftShoulder, "leftshoulder"},
    {GamepadButton::RightShoulder, "rightshoulder"},
};

}  // namespace

std::optional<GamepadButton> GamepadButtonFromName(const std::string& name) { return FromName(kButtonNames, name); }

std::string GamepadButtonName(GamepadButton button) { return NameIn(kButtonNames, button); }

std::optional<KeyCode> KeyCodeFromName(const std::string& name) { return FromName(kKeyNames, name); }

std::string KeyCodeName(KeyCode key) { return NameIn(kKeyNames, key); }

// The names are capitalised, unlike those in the tables, because the game compares against this
// spelling. With no default case, a compiler can warn when a new direction is not handled.
const char* SwipeDirectionName(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Left: return "Left";
    case SwipeDirection::Right: return "Right";
    case SwipeDirection::Up: return "Up";
    case SwipeDirection::Down: return "Down";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "?";
}

std::optional<SwipeDirection> SwipeDirectionFromName(const std::string& name) {
  const std::string lower = Lower(name);
  // Both sides are lowered since SwipeDirectionName returns capitals: "LEFT" and "Left" both
  // become "left". This list is separate from the switch, so a new direction has to be added in
  // both places.
  for (auto d : {SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Down})
    if (lower == Lower(SwipeDirectionName(d))) return d;
  return std::nullopt;
}

namespace {

// "left" and "right" also name arrow keys in kKeyNames; here they mean the steering controls.
const std::pair<DriveControl, const char*> kControlNames[] = {
    {DriveControl::Throttle, "throttle"},   {DriveControl::Brake, "brake"},
    {DriveControl::Left, "left"},           {DriveControl::Right, "right"},
    {DriveControl::Handbrake, "handbrake"}, {DriveControl::PitchUp, "pitchup"},
    {DriveControl::PitchDown, "pitchdown"}, {DriveControl::RollLeft, "rollleft"},
    {DriveControl::RollRight, "rollright"}, {DriveControl::YawLeft, "yawleft"},
    {DriveControl::YawRight, "yawright"}};

}  // namespace

std::optional<DriveControl> DriveControlFromName(const std::string& name) { return FromName(kControlNames, name); }

const char* DriveControlName(DriveControl control) { return NameIn(kControlNames, control); }

}  // namespace engine
