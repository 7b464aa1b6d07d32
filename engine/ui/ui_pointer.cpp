/*
 * Finds what a point meets by walking the canvases from back to front and keeping the last object
 * that catches it. Controls are then searched from that object upwards, so a press on an image
 * inside a button finds the button.
 */
#include "engine/ui/ui_pointer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/ui_tree.hpp"

namespace engine {
namespace {

bool Enabled(const Component* c) { return c && c->enabled(); }

// An enabled control catches the pointer even without a visible image; an image must also keep
// some alpha after the fades above it.
bool CatchesPointer(const GameObject& o) {
  if (Enabled(o.GetComponent<Button>()) || Enabled(o.GetComponent<HoldButton>()) ||
      Enabled(o.GetComponent<Scrollbar>()))
    return true;
  for (const Image* image : o.GetComponents<Image>())
    if (image->enabled() && image->raycastTarget && image->color.a * UiAlpha(o) > 0) return true;
  return false;
}

// An empty rectangle holds no point, not even one on its edge.
bool Inside(const GameObject& o, const Vector2& point) {
  const UiRect r = CanvasRect(o);
  return r.width > 0 && r.height > 0 && r.Contains(point);
}

// A scroll area shows (and lets the pointer reach) its content only inside its own rectangle.
bool ClippedAway(const GameObject& o, const Vector2& point) {
  // Starts at the parent, so a scroll area is not clipped by itself, but nested areas must each
  // contain the point.
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p->GetComponent<ScrollRect>() && !Inside(*p, point)) return true;
  return false;
}

template <class T>
T* NearestAbove(GameObject& o) {
  return o.GetComponentInParent<T>();
}

}  // namespace

PointerTarget TargetAt(const Vector2& windowFraction) {
  GameObject* top = nullptr;
  for (Canvas* canvas : CanvasesInDrawOrder()) {
    // On a 1280 by 720 canvas, the fraction (0.5, 0.25) is the point (640, 180).
    const Vector2 point = windowFraction * canvas->size();
    ForEachInDrawOrder(*canvas, [&](GameObject& o) {
      if (CatchesPointer(o) && Inside(o, point) && !ClippedAway(o, point)) top = &o;
    });
  }
  PointerTarget target;
  if (!top) return target;
  target.object = top;
  target.button = NearestAbove<Button>(*top);
  target.hold = NearestAbove<HoldButton>(*top);
  target.scrollbar = NearestAbove<Scrollbar>(*top);
  target.scrollRect = NearestAbove<ScrollRect>(*top);
  return target;
}

Vector2 WindowFraction(const Vector2& pixel, const Vector2& windowSize) {
  if (windowSize.x <= 0 || windowSize.y <= 0) return {0, 0};
  // Turns y over: pixel row 180 of 720 gives 0.75.
  return {pixel.x / windowSize.x, 1.0f - pixel.y / windowSize.y};
}

}  // namespace engine
