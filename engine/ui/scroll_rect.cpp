/*
 * Slides content under a fixed view according to a scrollbar's value. A drag changes that value
 * first and then places the content from it, so the scrollbar remains the one source of the
 * position.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"

namespace engine {

float ScrollRect::ScrollableWidth() const {
  const UiRect view = LayoutRect(gameObject());
  const UiRect all = content->LayoutIn({0, 0, view.width, view.height});
  // Callers check content first. Content no wider than the view gives 0, which pins it to the left
  // edge.
  return std::max(0.0f, all.width - view.width);
}

void ScrollRect::Apply() {
  if (!content || !horizontalScrollbar) return;
  const UiRect view = LayoutRect(gameObject());
  // Where the content's left edge lands with no offset, and where the value wants it.
  RectTransform& c = *content;
  const Vector2 keep = c.anchoredPosition;
  c.anchoredPosition.x = 0;
  const float leftAtZero = c.LayoutIn({0, 0, view.width, view.height}).x;
  // Content 1000 wide in a view of 400 can scroll 600, so value 0.5 puts its left edge at -300.
  const float wanted = -horizontalScrollbar->value * ScrollableWidth();
  c.anchoredPosition = {wanted - leftAtZero, keep.y};
}

void ScrollRect::Drag(float canvasUnits) {
  if (!content || !horizontalScrollbar) return;
  const float width = ScrollableWidth();
  // Dragging right by 60 with 600 to scroll lowers the value by 0.1. The test avoids dividing by
  // zero; onDrag fires either way.
  if (width > 0) horizontalScrollbar->SetValue(horizontalScrollbar->value - canvasUnits / width);
  Apply();
  onDrag.Invoke();
}

}  // namespace engine
