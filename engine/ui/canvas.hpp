#pragma once
// The root of a UI tree, drawn over the 3D scene. Everything below it is laid out in its
// reference resolution, widened to the window's shape (size()) and scaled evenly to the window;
// canvases with a higher sortingOrder draw on top.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  Vector2 referenceResolution{1280, 720};

  // The canvas's extent in its own units: the reference resolution, with the longer side of a
  // window of another shape added to (ui_screen.hpp).
  Vector2 size() const;

  // The nearest Canvas at or above the object; nullptr when it is not on a canvas.
  static Canvas* Of(const GameObject& object);
};

}  // namespace engine
