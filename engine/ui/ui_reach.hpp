#pragma once
// Whether a control can be pressed where it stands: a press at the middle of its rectangle would
// reach it (it is shown, nothing covers it there) and it would take the click. Keys and the
// gamepad press controls only where a pointer could, so a dialog over the screen holds them off
// as it holds off the mouse.
#include "engine/core/math.hpp"

namespace engine {

class Button;
class GameObject;

// The middle of the object's rectangle as fractions of the window (x from the left, y from the
// bottom), on its canvas.
Vector2 WindowCentre(const GameObject& object);
bool PointerReaches(const Button& button);
// Clicks the button where PointerReaches holds; returns whether it ran.
bool PressIfReachable(Button* button);

}  // namespace engine
