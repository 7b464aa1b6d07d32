/*
 * Creates icon images and arranges a button's face as an icon with or without a caption. IconFace
 * measures the button, adjusts its existing "Text" child, then has Icon add the picture as a child
 * of the button.
 */
#include "game/prefabs/icons.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game::prefabs {

engine::Image* Icon(const std::string& name, engine::GameObject* parent, const UiBox& box, const char* sprite,
                    const engine::Color& color) {
  auto* image = Panel(name, parent, box, color)->GetComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;  // the control beneath takes the click
  return image;
}

engine::Image* IconFace(engine::Button& button, const char* sprite, int captionSize) {
  engine::GameObject& control = button.gameObject();
  const engine::Vector2 size = control.GetComponent<engine::RectTransform>()->sizeDelta;
  const float side = std::min(size.x, size.y);
  engine::Transform* caption = control.transform.Find("Text");
  engine::Text* text = caption ? caption->gameObject().GetComponent<engine::Text>() : nullptr;
  // Without a usable caption the icon is centred at 0.56 of the shorter side, about 47 on an 84
  // button. The text is emptied but its object stays.
  if (!text || captionSize <= 0) {
    if (text) text->text.clear();
    return Icon("Icon", &control, {{0.5f, 0.5f}, {0, 0}, {side * 0.56f, side * 0.56f}}, sprite);
  }
  // The caption keeps the bottom quarter; the icon sits above it.
  text->fontSize = captionSize;
  auto* rect = caption->gameObject().GetComponent<engine::RectTransform>();
  // Anchors and pivot move to the bottom centre together, so the offset counts up from the
  // button's lower edge. On an 84 button with size 14 the caption spans about 5 to 26 and the icon
  // 33.6 to 75.6, so they don't overlap.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0};
  rect->anchoredPosition = {0, side * 0.06f};
  rect->sizeDelta = {size.x, static_cast<float>(captionSize) * 1.5f};
  return Icon("Icon", &control, {{0.5f, 1}, {0, -side * 0.1f}, {side * 0.5f, side * 0.5f}}, sprite);
}

}  // namespace game::prefabs
