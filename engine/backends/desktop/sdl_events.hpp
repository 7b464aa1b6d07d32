#pragma once
// SDL's events in our terms: keys by their place on the keyboard (W A S D stay where they are on
// any layout), gamepad axes and buttons.
#include <SDL.h>

#include <optional>

#include "engine/backends/desktop/desktop_input.hpp"
#include "engine/services/input.hpp"

namespace engine::desktop {

std::optional<KeyCode> KeyFromScancode(SDL_Scancode scancode);
SDL_Scancode ScancodeFromKey(KeyCode key);
std::optional<GamepadAxis> AxisFromSdl(Uint8 axis);
std::optional<GamepadButton> ButtonFromSdl(Uint8 button);

// Passes one input event to `input`; returns whether it was one. Window and quit events are the
// front end's.
bool ForwardInputEvent(const SDL_Event& event, DesktopInput& input, Vector2 windowSize);

}  // namespace engine::desktop
