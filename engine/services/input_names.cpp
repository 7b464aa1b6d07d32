#include "engine/services/input_names.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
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

std::optional<GamepadButton> GamepadButtonFromName(const std::string& name) {
  const std::string lower = Lower(name);
  for (const auto& [button, text] : kButtonNames)
    if (lower == text) return button;
  return std::nullopt;
}

std::string GamepadButtonName(GamepadButton button) {
  for (const auto& [b, text] : kButtonNames)
    if (b == button) return text;
  return "?";
}

std::optional<KeyCode> KeyCodeFromName(const std::string& name) {
  const std::string lower = Lower(name);
  for (const auto& [code, text] : kKeyNames)
    if (lower == text) return code;
  return std::nullopt;
}

std::string KeyCodeName(KeyCode key) {
  for (const auto& [code, text] : kKeyNames)
    if (code == key) return text;
  return "?";
}

const char* SwipeDirectionName(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Left: return "Left";
    case SwipeDirection::Right: return "Right";
    case SwipeDirection::Up: return "Up";
    case SwipeDirection::Down: return "Down";
  }
  return "?";
}

std::optional<SwipeDirection> SwipeDirectionFromName(const std::string& name) {
  const std::string lower = Lower(name);
  for (auto d : {SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Down})
    if (lower == Lower(SwipeDirectionName(d))) return d;
  return std::nullopt;
}

namespace {

constexpr std::pair<const char*, DriveControl> kControlNames[] = {
    {"throttle", DriveControl::Throttle},   {"brake", DriveControl::Brake},
    {"left", DriveControl::Left},           {"right", DriveControl::Right},
    {"handbrake", DriveControl::Handbrake}, {"pitchup", DriveControl::PitchUp},
    {"pitchdown", DriveControl::PitchDown}, {"rollleft", DriveControl::RollLeft},
    {"rollright", DriveControl::RollRight}, {"yawleft", DriveControl::YawLeft},
    {"yawright", DriveControl::YawRight}};

}  // namespace

std::optional<DriveControl> DriveControlFromName(const std::string& name) {
  const std::string lower = Lower(name);
  for (const auto& [text, control] : kControlNames)
    if (lower == text) return control;
  return std::nullopt;
}

const char* DriveControlName(DriveControl control) {
  for (const auto& [text, c] : kControlNames)
    if (c == control) return text;
  return "?";
}

}  // namespace engine
