#include "engine/ui/button.hpp"

namespace engine {

bool Button::CanClick() const { return interactable && isActiveAndEnabled(); }

bool Button::Click() {
  if (!CanClick()) return false;
  onClick.Invoke();
  return true;
}

Color Button::Tint(bool hovered, bool pressed) const {
  if (!interactable) return disabledColor;
  if (pressed) return pressedColor;
  if (hovered) return highlightedColor;
  return normalColor;
}

}  // namespace engine
