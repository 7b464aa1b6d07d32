/*
 * Sets the one order that hit testing relies on: outermost canvases sorted back to front, then
 * each tree walked parent first.
 */
#include "engine/ui/ui_tree.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/panel_tween.hpp"

namespace engine {
namespace {

// A disabled canvas above does not count, so the inner one is then listed by itself.
bool InsideAnotherCanvas(const GameObject& object) {
  for (const GameObject* p = object.parent(); p; p = p->parent())
    if (const Canvas* c = p->GetComponent<Canvas>(); c && c->enabled()) return true;
  return false;
}

void Walk(GameObject& object, const std::function<void(GameObject&)>& visit) {
  // Leaving here skips the whole subtree, even children that are active themselves.
  if (!object.activeSelf()) return;
  visit(object);
  for (std::size_t i = 0; i < object.children().size(); ++i) Walk(*object.children()[i], visit);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder() {
  std::vector<Canvas*> out;
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->enabled() && !InsideAnotherCanvas(c->gameObject())) out.push_back(c);
  // Stable, so canvases with equal sortingOrder keep the order they were found in.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void ForEachInDrawOrder(const Canvas& canvas, const std::function<void(GameObject&)>& visit) {
  // Walk tests each object's own flag, so inactive ancestors of the canvas must be ruled out here.
  if (canvas.gameObject().activeInHierarchy()) Walk(canvas.gameObject(), visit);
}

// Nested fades multiply: 0.5 inside 0.5 gives 0.25.
float UiAlpha(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* o = &object; o; o = o->parent())
    if (const PanelTween* p = o->GetComponent<PanelTween>()) alpha *= p->alphaFactor();
  return alpha;
}

}  // namespace engine
