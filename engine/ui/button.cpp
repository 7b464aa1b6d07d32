/*
 * Decides whether a button takes a click, tells one shared observer and then the button's own
 * handlers, and picks the tint.
 */
#include "engine/ui/button.hpp"

#include <utility>

namespace engine {
namespace {

std::function<void(const Button&)>& ClickObserver() {
  static std::function<void(const Button&)> observer;
  return observer;
}

}  // namespace

void Button::SetClickObserver(std::function<void(const Button&)> observer) { ClickObserver() = std::move(observer); }

bool Button::CanClick() const { return interactable && isActiveAndEnabled(); }

bool Button::Click() {
  if (!CanClick()) return false;
  if (const auto& observer = ClickObserver()) observer(*this);
  onClick.Invoke();
  // True means the click was taken, even if onClick has no handlers.
  return true;
}

Color Button::Tint(bool hovered, bool pressed) const {
  // Only interactable counts here, whereas CanClick also needs the component active and enabled.
  if (!interactable) return disabledColor;
  if (pressed) return pressedColor;
  if (hovered) return highlightedColor;
  return normalColor;
}

}  // namespace engine
