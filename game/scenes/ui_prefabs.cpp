/*
 * Assembles simple UI objects from engine components. Each builder creates a child of the given
 * parent, has Place add its rectangle, then adds what is drawn or clicked; the button reuses Label
 * for its caption.
 */
#include "game/scenes/ui_prefabs.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game::ui {

using engine::GameObject;

namespace {
// Sets only position and size and leaves the anchors at the engine's defaults. It adds a new
// RectTransform each time, so call it once per object.
engine::RectTransform* Place(GameObject* object, engine::Vector2 position, engine::Vector2 size) {
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}
}  // namespace

// Takes no position: a panel is placed at offset zero from its anchor.
GameObject* Panel(const std::string& name, GameObject* parent, engine::Vector2 size, engine::Color color) {
  GameObject* panel = GameObject::Create(name, parent);
  Place(panel, {0, 0}, size);
  panel->AddComponent<engine::Image>()->color = color;
  return panel;
}

GameObject* Label(const std::string& name, GameObject* parent, engine::Vector2 position, engine::Vector2 size,
                  const std::string& text, int fontSize) {
  GameObject* label = GameObject::Create(name, parent);
  Place(label, position, size);
  auto* t = label->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = engine::Color::white;
  t->alignment = engine::TextAnchor::MiddleCenter;
  return label;
}

// Returns the button object, not the caption; the caption is a child named after it, so "Play"
// gets "PlayLabel".
GameObject* ButtonWithLabel(const std::string& name, GameObject* parent, engine::Vector2 position,
                            const std::string& caption, std::function<void()> onClick) {
  GameObject* object = GameObject::Create(name, parent);
  Place(object, position, {200, 64});
  object->AddComponent<engine::Image>()->color = {0.2f, 0.45f, 0.85f, 1};
  object->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  auto* label = Label(name + "Label", object, {0, 0}, {200, 64}, caption, 26);
  // Ties the caption to the button's rectangle, so it follows if the button is resized. Label has
  // already added the RectTransform, so the lookup finds one.
  label->GetComponent<engine::RectTransform>()->StretchToParent();
  return object;
}

}  // namespace game::ui
