#include "engine/services/input.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/services/input_system.hpp"
#include "engine/services/service_access.hpp"

namespace engine {
namespace {

InputSystem& Sys() { return detail::CurrentSystem<InputSystem>(); }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

const std::array<std::pair<KeyCode, const char*>, 12> kNamedKeys{{
    {KeyCode::Escape, "escape"}, {KeyCode::Space, "space"}, {KeyCode::Return, "return"},
    {KeyCode::UpArrow, "up"}, {KeyCode::DownArrow, "down"}, {KeyCode::LeftArrow, "left"},
    {KeyCode::RightArrow, "right"}, {KeyCode::Backspace, "backspace"}, {KeyCode::Tab, "tab"},
    {KeyCode::LeftShift, "leftshift"}, {KeyCode::RightShift, "rightshift"}, {KeyCode::LeftControl, "leftcontrol"},
}};

// Letters, digits and function keys are named by their character or "f<n>".
std::optional<KeyCode> PatternKey(const std::string& name) {
  static const std::string letters = "wasdbcefghijklmnopqrtuvxyz";
  static const KeyCode letterCodes[] = {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::B, KeyCode::C,
                                        KeyCode::E, KeyCode::F, KeyCode::G, KeyCode::H, KeyCode::I, KeyCode::J,
                                        KeyCode::K, KeyCode::L, KeyCode::M, KeyCode::N, KeyCode::O, KeyCode::P,
                                        KeyCode::Q, KeyCode::R, KeyCode::T, KeyCode::U, KeyCode::V, KeyCode::X,
                                        KeyCode::Y, KeyCode::Z};
  if (name.size() == 1 && letters.find(name[0]) != std::string::npos)
    return letterCodes[letters.find(name[0])];
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f' &&
      std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const int n = std::stoi(name.substr(1));
    if (n == 11) return KeyCode::F11;
    if (n == 12) return KeyCode::F12;
    if (n >= 1 && n <= 10) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(const std::string& name) {
  const std::string lower = Lower(name);
  for (const auto& [code, text] : kNamedKeys)
    if (lower == text) return code;
  if (lower == "rightcontrol") return KeyCode::RightControl;
  return PatternKey(lower);
}

std::string KeyCodeName(KeyCode key) {
  for (const auto& [code, text] : kNamedKeys)
    if (code == key) return text;
  if (key == KeyCode::RightControl) return "rightcontrol";
  for (char c : std::string("wasdbcefghijklmnopqrtuvxyz0123456789"))
    if (PatternKey(std::string(1, c)) == key) return std::string(1, c);
  for (int n = 1; n <= 12; ++n)
    if (PatternKey("f" + std::to_string(n)) == key) return "f" + std::to_string(n);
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

std::optional<DriveControl> DriveControlFromName(const std::string& name) {
  static const std::pair<const char*, DriveControl> names[] = {
      {"throttle", DriveControl::Throttle}, {"brake", DriveControl::Brake}, {"left", DriveControl::Left},
      {"right", DriveControl::Right}, {"handbrake", DriveControl::Handbrake}};
  const std::string lower = Lower(name);
  for (const auto& [text, control] : names)
    if (lower == text) return control;
  return std::nullopt;
}

void Input::Install(Engine& engine) { InputSystem::Install(engine); }

bool Input::GetKeyDown(KeyCode key) { return Sys().keys_[static_cast<std::size_t>(key)].down; }
bool Input::GetKey(KeyCode key) { return Sys().keys_[static_cast<std::size_t>(key)].held; }
bool Input::GetKeyUp(KeyCode key) { return Sys().keys_[static_cast<std::size_t>(key)].up; }
int Input::touchCount() { return Sys().touchCount_; }
bool Input::GetDriveControl(DriveControl control) { return Sys().controls_[static_cast<std::size_t>(control)]; }

void Input::AddSwipeListener(const Component* owner, std::function<void(SwipeDirection)> listener) {
  InputSystem& sys = Sys();
  sys.listeners_.push_back({sys.nextListenerId_++, owner, Handle<const Component>(owner), std::move(listener)});
}

void Input::RemoveSwipeListeners(const Component* owner) {
  std::erase_if(Sys().listeners_, [&](const InputSystem::SwipeListener& l) { return l.owner == owner; });
}

void Input::QueueKeyPress(KeyCode key) { Sys().pendingPresses_.push_back(key); }
void Input::SetKeyHeld(KeyCode key, bool held) { Sys().keys_[static_cast<std::size_t>(key)].heldByFeeder = held; }
void Input::SetDriveControl(DriveControl control, bool held) {
  Sys().pendingControls_[static_cast<std::size_t>(control)] = held;
}
void Input::QueueSwipe(SwipeDirection direction) { Sys().pendingSwipes_.push_back(direction); }
void Input::SetTouchCount(int count) { Sys().pendingTouchCount_ = std::max(0, count); }

}  // namespace engine
