#pragma once
// A horizontal scrolling area: its own rectangle is the window onto `content`, and the content
// slides so that scrollbar value 0 shows its left end and 1 its right end. The renderer clips the
// content to this object's rectangle. A drag by the player moves the scrollbar and fires onDrag.
#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component {
 public:
  Handle<RectTransform> content;
  Handle<Scrollbar> horizontalScrollbar;
  EventList onDrag;

  // Slides the content by `canvasUnits` to the right (the finger moves right: the view moves
  // towards the start) and notifies.
  void Drag(float canvasUnits);
  // Places the content for the scrollbar's value (also done after every LateUpdate).
  void Apply();

  void LateUpdate() override { Apply(); }

 private:
  float ScrollableWidth() const;  // how much wider the content is than the view
};

}  // namespace engine
