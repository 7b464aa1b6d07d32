#pragma once
// Building blocks for the game's screens, laid out on a 1280×720 canvas (origin bottom-left).
// A UiBox places an element by an anchor point of its parent: `anchor` (0..1 on each axis) is
// both the anchor and the element's pivot, so (1, 1) with offset (-20, -20) puts the element's
// top-right corner 20 units in from the parent's top-right corner.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/text.hpp"

namespace engine {
class Button;
class GameObject;
class HoldButton;
class Image;
}  // namespace engine

namespace game::prefabs {

struct UiBox {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 offset{0, 0};
  engine::Vector2 size{100, 100};
};

namespace colors {
// Opaque, so that a panel opened over another screen hides the controls beneath it.
inline constexpr engine::Color panel{0.08f, 0.1f, 0.16f, 1};
inline constexpr engine::Color notice{0.1f, 0.12f, 0.2f, 1};
inline constexpr engine::Color button{0.95f, 0.62f, 0.1f, 1};
inline constexpr engine::Color buttonDark{0.25f, 0.3f, 0.42f, 1};
inline constexpr engine::Color good{0.2f, 0.75f, 0.3f, 1};
inline constexpr engine::Color bad{0.85f, 0.2f, 0.2f, 1};
inline constexpr engine::Color label{1, 1, 1, 1};
inline constexpr engine::Color dim{0, 0, 0, 0.55f};
}  // namespace colors

// A control's listener that runs `fn` on a component: one of its handlers (&T::Handler) or a
// callable taking T&. It does nothing once the component is gone.
template <class T, class Fn>
std::function<void()> Call(engine::Handle<T> target, Fn fn) {
  return [target, fn] {
    if (target) std::invoke(fn, *target);
  };
}
template <class T, class Fn>
std::function<void()> Call(T* target, Fn fn) {
  return Call(engine::Handle<T>(target), std::move(fn));
}

// A canvas object covering the whole reference resolution.
engine::GameObject* Canvas(const std::string& name, int sortingOrder = 0);
// An element with a RectTransform only (a container).
engine::GameObject* Group(const std::string& name, engine::GameObject* parent, const UiBox& box);
// A container stretched over its whole parent.
engine::GameObject* FullGroup(const std::string& name, engine::GameObject* parent);
// A coloured rectangle.
engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, const UiBox& box,
                          const engine::Color& color = colors::panel);
// A panel stretched over its whole parent (a screen-covering panel or overlay).
engine::GameObject* FullPanel(const std::string& name, engine::GameObject* parent,
                              const engine::Color& color = colors::dim);
engine::Text* Label(const std::string& name, engine::GameObject* parent, const UiBox& box, const std::string& text,
                    int fontSize = 24, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    const engine::Color& color = colors::label);
// `text` with a dark shadow under it and a thin dark edge round it, for a text straight over the
// 3D view: it reads on a pale or blue sky as on tarmac or a white runway stripe.
engine::Text* OverTheView(engine::Text* text);
// A button with a centred label in a child object named "Text".
engine::Button* Button(const std::string& name, engine::GameObject* parent, const UiBox& box, const std::string& label,
                       std::function<void()> onClick, const engine::Color& color = colors::button, int fontSize = 26);
// A control that acts while held (a pedal, the steering, the tilt): an image with a centred label
// and a HoldButton; with `control` it holds that driving control while pressed.
engine::HoldButton* HoldControl(const std::string& name, engine::GameObject* parent, const UiBox& box,
                                const std::string& label, std::optional<engine::DriveControl> control,
                                const engine::Color& color = colors::buttonDark, int fontSize = 26);
// A bar: a dark back "NAMEBack" with a horizontally filled image NAME inside.
engine::Image* FillBar(const std::string& name, engine::GameObject* parent, const UiBox& box,
                       const engine::Color& color);

}  // namespace game::prefabs
