#pragma once
// The layout of a UI element inside its parent, in canvas units (the canvas's reference
// resolution, 1280×720, origin at the bottom-left corner, y up).
//
// The element's anchors are fractions of the parent's rectangle; with anchorMin == anchorMax the
// element has a fixed size (sizeDelta) and anchoredPosition places its pivot relative to that
// anchor point; with stretched anchors sizeDelta is how much larger than the anchored area it is.
// On top of that layout the object's Transform applies: its local position moves the element
// (tweens use it), its local scale scales it about its pivot, and both carry over to children.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

// An axis-aligned rectangle in canvas units.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size

  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  // Stretches the element over its whole parent (anchors 0..1, no size difference).
  void StretchToParent();

  // The element's rectangle inside a parent rectangle, before its own Transform applies.
  UiRect LayoutIn(const UiRect& parent) const;
};

// The rectangle an object covers on its canvas, following the parent chain up to the nearest
// object with a Canvas (which covers the whole reference resolution). Objects in the chain
// without a RectTransform fill their parent. Local scale and position of every object in the
// chain are applied; rotation is not (see UiRotation).
UiRect CanvasRect(const GameObject& object);
// The object's rectangle laid out in its parent's space, before its own Transform applies (for
// code that sizes things against their parent, such as a scrolling area and its content).
UiRect LayoutRect(const GameObject& object);
// The sum of the z rotations (degrees) of the chain, for a renderer that turns the element
// about its centre (a spinning loading icon).
float UiRotation(const GameObject& object);
// The product of the local scales of the chain (x, y): 0 while a panel is closed.
Vector2 UiScale(const GameObject& object);

}  // namespace engine
