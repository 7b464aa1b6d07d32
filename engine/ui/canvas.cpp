/*
 * Works out a canvas's extent from the window's pixels, and finds the canvas an object belongs to.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_screen.hpp"

namespace engine {

Vector2 Canvas::size() const {
  const Vector2 screen = UiScreen::pixels();
  const Vector2 ref = referenceResolution;
  if (screen.x <= 0 || screen.y <= 0 || ref.x <= 0 || ref.y <= 0) return ref;
  // The smaller ratio keeps the whole reference area visible: 2560x1080 against 1280x720 gives
  // min(2, 1.5) = 1.5, so about 1707x720.
  const float scale = std::min(screen.x / ref.x, screen.y / ref.y);
  return screen / scale;
}

Canvas* Canvas::Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

}  // namespace engine
