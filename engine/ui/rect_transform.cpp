#include "engine/ui/rect_transform.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

UiRect RectTransform::LayoutIn(const UiRect& parent) const {
  const Vector2 pmin = parent.min();
  const Vector2 psize{parent.width, parent.height};
  const Vector2 amin = pmin + anchorMin * psize;
  const Vector2 amax = pmin + anchorMax * psize;
  const Vector2 size = (amax - amin) + sizeDelta;
  // The pivot sits at anchoredPosition from the point between the anchors that the pivot picks.
  const Vector2 pivotPoint = amin + (amax - amin) * pivot + anchoredPosition;
  const Vector2 min = pivotPoint - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

namespace {

// p ↦ scale ⊙ p + offset: how a point of an element's own layout space lands on the canvas.
struct Affine {
  Vector2 scale{1, 1};
  Vector2 offset{0, 0};
  Vector2 operator()(const Vector2& p) const { return scale * p + offset; }
  Affine Then(const Affine& outer) const { return {outer.scale * scale, outer.scale * offset + outer.offset}; }
};

struct Frame {
  UiRect rect;  // laid out in the parent's space
  Affine toCanvas;
};

Frame Place(const GameObject& object) {
  if (object.GetComponent<Canvas>() || !object.parent()) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    const Vector2 res = canvas ? canvas->size() : Vector2{1280, 720};
    return {{0, 0, res.x, res.y}, {}};
  }
  const Frame parent = Place(*object.parent());
  const RectTransform* rt = object.GetComponent<RectTransform>();
  const UiRect laid = rt ? rt->LayoutIn(parent.rect) : parent.rect;
  const Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
  const Vector2 pivotPoint = laid.min() + Vector2{laid.width, laid.height} * pivot;
  const Vector3 s = object.transform.localScale();
  const Vector3 p = object.transform.localPosition();
  // Scale about the pivot, then move by the local position; the parent's map applies on top, so
  // a closed (scale 0) panel takes its children with it.
  const Affine local{{s.x, s.y}, pivotPoint - Vector2{s.x, s.y} * pivotPoint + Vector2{p.x, p.y}};
  return {laid, local.Then(parent.toCanvas)};
}

}  // namespace

UiRect CanvasRect(const GameObject& object) {
  const Frame f = Place(object);
  const Vector2 a = f.toCanvas(f.rect.min());
  const Vector2 b = f.toCanvas(f.rect.max());
  const Vector2 lo = glm::min(a, b);
  const Vector2 hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UiRect LayoutRect(const GameObject& object) { return Place(object).rect; }

float UiRotation(const GameObject& object) {
  float angle = 0;
  for (const GameObject* o = &object; o && !o->GetComponent<Canvas>(); o = o->parent())
    angle += o->transform.localEulerAngles().z;
  return angle;
}

Vector2 UiScale(const GameObject& object) {
  Vector2 s{1, 1};
  for (const GameObject* o = &object; o && !o->GetComponent<Canvas>(); o = o->parent()) {
    const Vector3 l = o->transform.localScale();
    s *= Vector2{l.x, l.y};
  }
  return s;
}

}  // namespace engine
