#pragma once
// What the pointer meets in the UI, for every front end alike. Positions are fractions of the
// window (x from the left, y from the bottom, 0..1), so every canvas maps them into its own
// reference resolution.
//
// The top-most object under the point that catches the pointer takes it: an enabled Image with
// raycastTarget that can be seen (alpha above 0: a faded-out overlay lets presses through), or
// the object of a Button, HoldButton or Scrollbar. Content clipped away by a scroll area catches
// nothing outside it. The controls found are the nearest ones at or above that object.
#include "engine/core/math.hpp"

namespace engine {

class GameObject;
class Button;
class HoldButton;
class Scrollbar;
class ScrollRect;

struct PointerTarget {
  GameObject* object = nullptr;
  Button* button = nullptr;  // may be non-interactable: it still shields what lies beneath
  HoldButton* hold = nullptr;
  Scrollbar* scrollbar = nullptr;
  ScrollRect* scrollRect = nullptr;
};

PointerTarget TargetAt(const Vector2& windowFraction);

// A window position in pixels from the top-left corner (as window systems report it) as fractions.
Vector2 WindowFraction(const Vector2& pixel, const Vector2& windowSize);

}  // namespace engine
