#pragma once
// Building small UIs for the desktop tests: a canvas and fixed-size elements on it, placed by
// their centre in canvas units (1280 × 720, y up).
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace desktop_testing {

inline engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
  engine::GameObject* o = engine::GameObject::Create(name);
  o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  o->AddComponent<engine::RectTransform>()->StretchToParent();
  return o;
}

// An element whose centre sits at `centre` of the canvas (its parent must cover the canvas).
inline engine::GameObject* MakeElement(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                                       engine::Vector2 size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = centre;
  rect->sizeDelta = size;
  return o;
}

inline engine::Image* MakePanel(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                                engine::Vector2 size, engine::Color color) {
  auto* image = MakeElement(name, parent, centre, size)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

// A button with an image; counts its clicks into `clicks`.
inline engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                                  engine::Vector2 size, int* clicks, engine::Color color = {0.2f, 0.4f, 0.9f, 1}) {
  auto* button = MakePanel(name, parent, centre, size, color)->gameObject().AddComponent<engine::Button>();
  if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
  return button;
}

// A canvas point as a window pixel (top-left origin) of a window of `window` pixels.
inline engine::Vector2 PixelOf(engine::Vector2 canvasPoint, engine::Vector2 window = {1280, 720},
                               engine::Vector2 reference = {1280, 720}) {
  return {canvasPoint.x / reference.x * window.x, (1 - canvasPoint.y / reference.y) * window.y};
}

}  // namespace desktop_testing
