/*
 * Gives static access to the run's InputSystem, which Sys() looks up and whose private fields the
 * calls use directly. Readers return the state applied for the current frame. What feeders queue
 * waits in separate fields until InputSystem::BeforeUpdate carries it over, so a reader in the
 * same frame does not see it yet. The control layout and the touch screen flag skip that step and
 * change at once.
 */
#include "engine/services/input.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/services/input_system.hpp"
#include "engine/services/service_access.hpp"

namespace engine {
namespace {

InputSystem& Sys() { return detail::CurrentSystem<InputSystem>(); }

}  // namespace

void Input::Install(Engine& engine) { InputSystem::Install(engine); }

bool Input::GetKeyDown(KeyCode key) { return Sys().keys_[static_cast<std::size_t>(key)].down; }
bool Input::GetKey(KeyCode key) { return Sys().keys_[static_cast<std::size_t>(key)].held; }
bool Input::GetKeyUp(KeyCode key) { return Sys().keys_[static_cast<std::size_t>(key)].up; }
bool Input::GetButtonDown(GamepadButton button) { return Sys().buttonsDown_[static_cast<std::size_t>(button)]; }
int Input::touchCount() { return Sys().touchCount_; }
InputKind Input::lastPressKind() { return Sys().lastPressKind_; }
bool Input::hasTouchScreen() { return Sys().touchScreen_; }
ControlLayout Input::controlLayout() { return Sys().layout_; }
void Input::SetControlLayout(ControlLayout layout) { Sys().layout_ = layout; }
bool Input::GetDriveControl(DriveControl control) { return Sys().controls_[static_cast<std::size_t>(control)]; }
float Input::GetDriveAmount(DriveControl control) {
  const auto i = static_cast<std::size_t>(control);
  const InputSystem& sys = Sys();
  // An amount above 0 wins over the hold: 0.3 with the control held reads 0.3, while 0 with it
  // held reads 1.
  return sys.amounts_[i] > 0 ? sys.amounts_[i] : (sys.controls_[i] ? 1.0f : 0.0f);
}
bool Input::IsDriveAnalog(DriveControl control) { return Sys().amounts_[static_cast<std::size_t>(control)] > 0; }

void Input::AddSwipeListener(const Component* owner, std::function<void(SwipeDirection)> listener) {
  InputSystem& sys = Sys();
  // A listener added without an owner has no lifetime to follow, so it stays until
  // RemoveSwipeListeners(nullptr).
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
// Only the value standing when the frame is sampled counts. A hold set and cleared between two
// frames gives no down, so a short tap needs QueueKeyPress.
void Input::SetKeyHeld(KeyCode key, bool held) { Sys().keys_[static_cast<std::size_t>(key)].heldByFeeder = held; }
void Input::SetDriveControl(DriveControl control, bool held) {
  Sys().pendingControls_[static_cast<std::size_t>(control)] = held;
}
void Input::SetDriveAmount(DriveControl control, float amount) {
  // std::clamp would let NaN through, so it is caught first; infinity becomes 0 too, not 1. 1.7
  // gives 1 and -0.2 gives 0.
  Sys().pendingAmounts_[static_cast<std::size_t>(control)] =
      std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}
// A flag, not a queue: two presses before one frame count as one, while key presses take turns.
void Input::QueueButtonPress(GamepadButton button) { Sys().pendingButtons_[static_cast<std::size_t>(button)] = true; }
void Input::QueueSwipe(SwipeDirection direction) { Sys().pendingSwipes_.push_back(direction); }
void Input::SetTouchCount(int count) { Sys().pendingTouchCount_ = std::max(0, count); }
void Input::NoteFingerDown() { Sys().pendingFinger_ = true; }
void Input::SetTouchScreen(bool present) { Sys().touchScreen_ = present; }

}  // namespace engine
