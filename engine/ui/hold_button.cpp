/*
 * Turns pointer presses and releases into single changes of state, announced to one shared
 * observer and then to the button's handlers.
 */
#include "engine/ui/hold_button.hpp"

#include <utility>

namespace engine {

namespace {

std::function<void(const HoldButton&, bool)>& PressObserver() {
  static std::function<void(const HoldButton&, bool)> observer;
  return observer;
}

}  // namespace

void HoldButton::SetPressObserver(std::function<void(const HoldButton&, bool)> observer) {
  PressObserver() = std::move(observer);
}

void HoldButton::SetPressed(bool pressed) {
  // Repeats are dropped, so OnDisable on a button nobody holds fires nothing.
  if (pressed == pressed_) return;
  if (pressed && !(interactable && isActiveAndEnabled())) return;
  // Stored before anyone is told, so handlers that read pressed() see the new state.
  pressed_ = pressed;
  if (const auto& observer = PressObserver()) observer(*this, pressed);
  (pressed ? onPress : onRelease).Invoke();
}

}  // namespace engine
