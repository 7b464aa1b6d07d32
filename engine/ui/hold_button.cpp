#include "engine/ui/hold_button.hpp"

namespace engine {

void HoldButton::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  if (pressed && !(interactable && isActiveAndEnabled())) return;
  pressed_ = pressed;
  (pressed ? onPress : onRelease).Invoke();
}

}  // namespace engine
