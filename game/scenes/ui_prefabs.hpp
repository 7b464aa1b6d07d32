#pragma once
// Small builders for the UI pieces scene builders put together: panels, labels and buttons laid
// out on the 1280x720 canvas (positions from the parent's centre).
#include <functional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {
class GameObject;
}

namespace game::ui {

engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                          engine::Color color);
engine::GameObject* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                          engine::Vector2 size, const std::string& text, int fontSize);
// A button whose click runs `onClick`, with its caption as a child label.
engine::GameObject* ButtonWithLabel(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                    const std::string& caption, std::function<void()> onClick);

}  // namespace game::ui
