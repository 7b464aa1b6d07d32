/*
 * Small builders from which the game's screens are put together. They stack: a group is a placed
 * rectangle, a panel is a group with an image, and buttons, hold controls and bars are panels with
 * a behaviour or a fill added. Group and Panel have stretched twins that cover their parent
 * instead of taking a box. Objects are created under the parent passed in, so a canvas has to be
 * made first.
 */
#include "game/prefabs/ui.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shadow.hpp"

namespace game::prefabs {

using engine::GameObject;

namespace {

engine::RectTransform* Place(GameObject& object, const UiBox& box) {
  auto* rect = object.AddComponent<engine::RectTransform>();
  // Both anchors and the pivot share one point, so the offset runs from that point of the parent
  // to the same point of the object, and sizeDelta is the real size. With anchor (1, 1) and offset
  // (-20, -20), the top right corner sits 20 in from the parent's top right corner.
  rect->anchorMin = rect->anchorMax = rect->pivot = box.anchor;
  rect->anchoredPosition = box.offset;
  rect->sizeDelta = box.size;
  return rect;
}

// A control's centred bold caption in a child "Text" over the whole control.
void Caption(GameObject& control, const std::string& label, int fontSize) {
  // Stretched over the control, the caption stays centred when the control's size changes.
  auto* text = FullGroup("Text", &control)->AddComponent<engine::Text>();
  text->text = label;
  text->fontSize = fontSize;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = colors::label;
  text->bold = true;
}

}  // namespace

GameObject* Canvas(const std::string& name, int sortingOrder) {
  auto* object = GameObject::Create(name);
  object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  object->AddComponent<engine::RectTransform>()->StretchToParent();
  object->layer = 5;  // "UI"
  return object;
}

GameObject* Group(const std::string& name, GameObject* parent, const UiBox& box) {
  auto* object = GameObject::Create(name, parent);
  object->layer = 5;
  Place(*object, box);
  return object;
}

GameObject* FullGroup(const std::string& name, GameObject* parent) {
  auto* object = GameObject::Create(name, parent);
  object->layer = 5;
  object->AddComponent<engine::RectTransform>()->StretchToParent();
  return object;
}

GameObject* Panel(const std::string& name, GameObject* parent, const UiBox& box, const engine::Color& color) {
  auto* object = Group(name, parent, box);
  object->AddComponent<engine::Image>()->color = color;
  return object;
}

GameObject* FullPanel(const std::string& name, GameObject* parent, const engine::Color& color) {
  auto* object = FullGroup(name, parent);
  object->AddComponent<engine::Image>()->color = color;
  return object;
}

engine::Text* Label(const std::string& name, GameObject* parent, const UiBox& box, const std::string& text,
                    int fontSize, engine::TextAnchor alignment, const engine::Color& color) {
  auto* label = Group(name, parent, box)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->color = color;
  return label;
}

engine::Text* OverTheView(engine::Text* text) {
  auto* shadow = text->gameObject().AddComponent<engine::Shadow>();
  shadow->effectColor = {0, 0, 0, 0.7f};
  shadow->effectDistance = {2, -2};
  // A thin dark edge all round as well: the drop shadow alone leaves the letters' top and left
  // edges on the sky, where the light blue way to go is lost on a blue or pale grey sky.
  for (const engine::Vector2 by : {engine::Vector2{-1.5f, 1.5f}, {1.5f, 1.5f}, {-1.5f, -1.5f}}) {
    // The drop shadow covers the lower right; these three take the other diagonals. Each call adds
    // four Shadow components, so call it once for a text. Returning the text lets the call wrap a
    // Label.
    auto* edge = text->gameObject().AddComponent<engine::Shadow>();
    edge->effectColor = {0, 0, 0, 0.6f};
    edge->effectDistance = by;
  }
  return text;
}

engine::Button* Button(const std::string& name, GameObject* parent, const UiBox& box, const std::string& label,
                       std::function<void()> onClick, const engine::Color& color, int fontSize) {
  auto* object = Panel(name, parent, box, color);
  auto* button = object->AddComponent<engine::Button>();
  // The handler is moved into the listener list, so onClick must not be used below this line.
  button->onClick.AddListener(std::move(onClick));
  Caption(*object, label, fontSize);
  return button;
}

engine::HoldButton* HoldControl(const std::string& name, GameObject* parent, const UiBox& box, const std::string& label,
                                std::optional<engine::DriveControl> control, const engine::Color& color, int fontSize) {
  auto* object = Panel(name, parent, box, color);
  auto* hold = object->AddComponent<engine::HoldButton>();
  // Stays empty when the caller passes no control, so the caller can attach its own behaviour to
  // the returned button.
  hold->control = control;
  Caption(*object, label, fontSize);
  return hold;
}

engine::Image* FillBar(const std::string& name, GameObject* parent, const UiBox& box, const engine::Color& color) {
  // The dark back takes the box and the "Back" suffix, which leaves the plain name to the fill.
  // The fill covers the whole back, and its length is shown by how much of the image is filled,
  // not by resizing it; callers therefore get the fill and not the back.
  auto* back = Panel(name + "Back", parent, box, {0, 0, 0, 0.6f});
  auto* fill = FullPanel(name, back, color)->GetComponent<engine::Image>();
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  // The fill is only a display, so it must not catch presses.
  fill->raycastTarget = false;
  return fill;
}

}  // namespace game::prefabs
