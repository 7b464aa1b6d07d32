#pragma once
// A control that acts while it is held down (the on-screen pedals and steering of a level): the
// pointer pressing it fires onPress, letting go fires onRelease. Switching the control off while
// it is held releases it, so a pedal never sticks when its panel closes.
//
// With a `control`, the front end also holds that driving control (Input::GetDriveControl) for as
// long as the button is pressed, so a pedal needs no handlers of its own.
#include <functional>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"
#include "engine/services/input.hpp"

namespace engine {

class HoldButton : public Component {
 public:
  HoldButton() = default;
  // A copy (Instantiate) starts released: nobody is holding it.
  HoldButton(const HoldButton& other)
      : Component(other),
        interactable(other.interactable),
        control(other.control),
        onPress(other.onPress),
        onRelease(other.onRelease) {}

  bool interactable = true;
  std::optional<DriveControl> control;
  EventList onPress;
  EventList onRelease;

  bool pressed() const { return pressed_; }
  // From the pointer (desktop front end, touches). A press is refused while the control is not
  // interactable or not active; a release always goes through.
  void SetPressed(bool pressed);
  // Process-wide: sees every press and release that goes through, before its handlers run (the
  // session recorder); nullptr for none.
  static void SetPressObserver(std::function<void(const HoldButton&, bool pressed)> observer);

  void OnDisable() override { SetPressed(false); }

 private:
  bool pressed_ = false;
};

}  // namespace engine
