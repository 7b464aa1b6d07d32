#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace engine::desktop {

// The size the display server gives the current GL context's window, where it can be asked (GLX
// on X11: ask only when SDL's video driver is "x11"). Without a window manager SDL takes a
// full-screen request as met while the window keeps its old size; this is how the window finds out.
std::optional<glm::ivec2> ServerDrawableSize();

}  // namespace engine::desktop
