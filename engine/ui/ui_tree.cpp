#include "engine/ui/ui_tree.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {

bool InsideAnotherCanvas(const GameObject& object) {
  for (const GameObject* p = object.parent(); p; p = p->parent())
    if (const Canvas* c = p->GetComponent<Canvas>(); c && c->enabled()) return true;
  return false;
}

void Walk(GameObject& object, const std::function<void(GameObject&)>& visit) {
  if (!object.activeSelf()) return;
  visit(object);
  for (std::size_t i = 0; i < object.children().size(); ++i) Walk(*object.children()[i], visit);
}

bool CatchesPointer(const GameObject& object) {
  if (object.GetComponent<Button>()) return true;
  for (const Image* image : object.GetComponents<Image>())
    if (image->enabled() && image->raycastTarget) return true;
  return false;
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder() {
  std::vector<Canvas*> out;
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->enabled() && !InsideAnotherCanvas(c->gameObject())) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void ForEachInDrawOrder(const Canvas& canvas, const std::function<void(GameObject&)>& visit) {
  if (canvas.gameObject().activeInHierarchy()) Walk(canvas.gameObject(), visit);
}

float UiAlpha(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* o = &object; o; o = o->parent())
    if (const PanelTween* p = o->GetComponent<PanelTween>()) alpha *= p->alphaFactor();
  return alpha;
}

Button* ButtonAt(const Vector2& point) {
  GameObject* top = nullptr;
  for (Canvas* canvas : CanvasesInDrawOrder())
    ForEachInDrawOrder(*canvas, [&](GameObject& o) {
      if (!CatchesPointer(o)) return;
      const UiRect r = CanvasRect(o);
      if (r.width > 0 && r.height > 0 && r.Contains(point)) top = &o;
    });
  if (!top) return nullptr;
  Button* button = top->GetComponentInParent<Button>();
  return button && button->CanClick() ? button : nullptr;
}

}  // namespace engine
