#pragma once
// A pressable control. Clicks come from the pointer (desktop), touches, or the script harness;
// all of them go through Click(), so the refusal rules are the same for everyone.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"
#include "engine/media/color.hpp"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  EventList onClick;

  // How the button's image is tinted in each state (above 1 lightens; the window clamps).
  Color normalColor = Color::white;
  Color highlightedColor{1.25f, 1.25f, 1.25f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Runs onClick when the button is interactable, enabled and on an active object; returns
  // whether it ran.
  bool Click();
  // Process-wide: sees every click that is taken, before its handlers run (the session
  // recorder); nullptr for none.
  static void SetClickObserver(std::function<void(const Button&)> observer);
  // Whether a click would be taken now.
  bool CanClick() const;
  // The tint for the state the pointer puts it in (disabled wins over hover and press).
  Color Tint(bool hovered, bool pressed) const;
};

}  // namespace engine
