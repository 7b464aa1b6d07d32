/*
 * Aims a pointer at the middle of a button and asks which button it would meet, so a press goes
 * through the same test as a real pointer.
 */
#include "engine/ui/ui_reach.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_pointer.hpp"

namespace engine {

Vector2 WindowCentre(const GameObject& object) {
  const Canvas* canvas = Canvas::Of(object);
  const Vector2 size = canvas ? canvas->size() : Vector2{1280, 720};
  const UiRect r = CanvasRect(object);
  return {(r.x + r.width * 0.5f) / size.x, (r.y + r.height * 0.5f) / size.y};
}

bool PointerReaches(const Button& button) {
  if (!button.CanClick()) return false;
  // Another button found there, covering this one or nested in it, makes this false.
  return TargetAt(WindowCentre(button.gameObject())).button == &button;
}

bool PressIfReachable(Button* button) { return button && PointerReaches(*button) && button->Click(); }

}  // namespace engine
