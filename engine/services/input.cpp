#include "engine/services/input.hpp"

#include <algorithm>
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

// Every key under the name scripts use for it.
const std::pair<KeyCode, const char*> kKeyNames[] = {
    {KeyCode::Escape, "escape"}, {KeyCode::Space, "space"}, {KeyCode::Return, "return"}, {KeyCode::W, "w"},
    {KeyCode::A, "a"}, {KeyCode::S, "s"}, {KeyCode::D, "d"}, {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"}, {KeyCode::LeftArrow, "left"}, {KeyCode::RightArrow, "right"},
    {KeyCode::F11, "f11"}, {KeyCode::Backspace, "backspace"}, {KeyCode::Tab, "tab"},
    {KeyCode::LeftShift, "leftshift"}, {KeyCode::RightShift, "rightshift"},
    {KeyCode::LeftControl, "leftcontrol"}, {KeyCode::RightControl, "rightcontrol"}, {KeyCode::B, "b"},
    {KeyCode::C, "c"}, {KeyCode::E, "e"}, {KeyCode::F, "f"}, {KeyCode::G, "g"}, {KeyCode::H, "h"},
    {KeyCode::I, "i"}, {KeyCode::J, "j"}, {KeyCode::K, "k"}, {KeyCode::L, "l"}, {KeyCode::M, "m"},
    {KeyCode::N, "n"}, {KeyCode::O, "o"}, {KeyCode::P, "p"}, {KeyCode::Q, "q"}, {KeyCode::R, "r"},
    {KeyCode::T, "t"}, {KeyCode::U, "u"}, {KeyCode::V, "v"}, {KeyCode::X, "x"}, {KeyCode::Y, "y"},
    {KeyCode::Z, "z"}, {KeyCode::Alpha0, "0"}, {KeyCode::Alpha1, "1"}, {KeyCode::Alpha2, "2"},
    {KeyCode::Alpha3, "3"}, {KeyCode::Alpha4, "4"}, {KeyCode::Alpha5, "5"}, {KeyCode::Alpha6, "6"},
    {KeyCode::Alpha7, "7"}, {KeyCode::Alpha8, "8"}, {KeyCode::Alpha9, "9"}, {KeyCode::F1, "f1"},
    {KeyCode::F2, "f2"}, {KeyCode::F3, "f3"}, {KeyCode::F4, "f4"}, {KeyCode::F5, "f5"}, {KeyCode::F6, "f6"},
    {KeyCode::F7, "f7"}, {KeyCode::F8, "f8"}, {KeyCode::F9, "f9"}, {KeyCode::F10, "f10"},
    {KeyCode::F12, "f12"},
};

}  // namespace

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

std::optional<DriveControl> DriveControlFromName(const std::string& name) {
  static const std::pair<const char*, DriveControl> names[] = {
      {"throttle", DriveControl::Throttle}, {"brake", DriveControl::Brake}, {"left", DriveControl::Left},
      {"right", DriveControl::Right}, {"handbrake", DriveControl::Handbrake}, {"pitchup", DriveControl::PitchUp},
      {"pitchdown", DriveControl::PitchDown}, {"rollleft", DriveControl::RollLeft},
      {"rollright", DriveControl::RollRight}, {"yawleft", DriveControl::YawLeft}, {"yawright", DriveControl::YawRight}};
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
ControlLayout Input::controlLayout() { return Sys().layout_; }
void Input::SetControlLayout(ControlLayout layout) { Sys().layout_ = layout; }
bool Input::GetDriveControl(DriveControl control) { return Sys().controls_[static_cast<std::size_t>(control)]; }

void Input::AddSwipeListener(const Component* owner, std::function<void(SwipeDirection)> listener) {
  InputSystem& sys = Sys();
  std::erase_if(sys.listeners_, [](const InputSystem::SwipeListener& l) { return l.owner && !l.alive; });
  sys.listeners_.push_back({sys.nextListenerId_++, owner, Handle<const Component>(owner), std::move(listener)});
}

void Input::RemoveSwipeListeners(const Component* owner) {
  std::erase_if(Sys().listeners_, [&](const InputSystem::SwipeListener& l) { return l.owner == owner; });
}

void Input::QueueKeyPress(KeyCode key) {
  InputSystem& sys = Sys();
  if (sys.keys_[static_cast<std::size_t>(key)].heldByFeeder) return;  // already down: adds nothing
  sys.pendingPresses_.push_back(key);
}
void Input::SetKeyHeld(KeyCode key, bool held) { Sys().keys_[static_cast<std::size_t>(key)].heldByFeeder = held; }
void Input::SetDriveControl(DriveControl control, bool held) {
  Sys().pendingControls_[static_cast<std::size_t>(control)] = held;
}
void Input::QueueSwipe(SwipeDirection direction) { Sys().pendingSwipes_.push_back(direction); }
void Input::SetTouchCount(int count) { Sys().pendingTouchCount_ = std::max(0, count); }

}  // namespace engine
