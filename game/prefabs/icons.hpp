#pragma once
// Pictures on the game's screens (engine/ui/ui_sprites.hpp): an icon that lets the pointer through
// to what lies beneath, and a control's face of an icon over an optional small caption.
#include <string>

#include "engine/media/color.hpp"
#include "game/prefabs/ui.hpp"

namespace engine {
class Button;
}

namespace game::prefabs {

engine::Image* Icon(const std::string& name, engine::GameObject* parent, const UiBox& box, const char* sprite,
                    const engine::Color& color = colors::label);
// Puts icon `sprite` on `button` (a child "Icon"); its caption (the child "Text") shrinks to
// `captionSize` under the icon, or is emptied when `captionSize` is 0.
engine::Image* IconFace(engine::Button& button, const char* sprite, int captionSize = 0);

}  // namespace game::prefabs
