/*
 * Turns SDL events into calls on DesktopInput. ForwardInputEvent is the entry point: it switches
 * on the event type, translates SDL's codes through the lookup functions above it and passes on
 * the result. Mouse and fingers share the same pointer calls and are told apart by pointer id.
 * Codes without a counterpart in the engine come back as nullopt and are dropped quietly.
 */
#include "engine/backends/desktop/sdl_events.hpp"

#include <utility>

#include "engine/services/input.hpp"

namespace engine::desktop {
namespace {

// Read in both directions. Several scancodes may share one KeyCode, and the reverse lookup takes
// the first match, so the preferred key must come first: Escape gives SDL_SCANCODE_ESCAPE rather
// than the back button, and Return the main key rather than the keypad's.
const std::pair<SDL_Scancode, KeyCode> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_A, KeyCode::A},
    {SDL_SCANCODE_B, KeyCode::B},
    {SDL_SCANCODE_C, KeyCode::C},
    {SDL_SCANCODE_D, KeyCode::D},
    {SDL_SCANCODE_E, KeyCode::E},
    {SDL_SCANCODE_F, KeyCode::F},
    {SDL_SCANCODE_G, KeyCode::G},
    {SDL_SCANCODE_H, KeyCode::H},
    {SDL_SCANCODE_I, KeyCode::I},
    {SDL_SCANCODE_J, KeyCode::J},
    {SDL_SCANCODE_K, KeyCode::K},
    {SDL_SCANCODE_L, KeyCode::L},
    {SDL_SCANCODE_M, KeyCode::M},
    {SDL_SCANCODE_N, KeyCode::N},
    {SDL_SCANCODE_O, KeyCode::O},
    {SDL_SCANCODE_P, KeyCode::P},
    {SDL_SCANCODE_Q, KeyCode::Q},
    {SDL_SCANCODE_R, KeyCode::R},
    {SDL_SCANCODE_S, KeyCode::S},
    {SDL_SCANCODE_T, KeyCode::T},
    {SDL_SCANCODE_U, KeyCode::U},
    {SDL_SCANCODE_V, KeyCode::V},
    {SDL_SCANCODE_W, KeyCode::W},
    {SDL_SCANCODE_X, KeyCode::X},
    {SDL_SCANCODE_Y, KeyCode::Y},
    {SDL_SCANCODE_Z, KeyCode::Z},
    {SDL_SCANCODE_0, KeyCode::Alpha0},
    {SDL_SCANCODE_1, KeyCode::Alpha1},
    {SDL_SCANCODE_2, KeyCode::Alpha2},
    {SDL_SCANCODE_3, KeyCode::Alpha3},
    {SDL_SCANCODE_4, KeyCode::Alpha4},
    {SDL_SCANCODE_5, KeyCode::Alpha5},
    {SDL_SCANCODE_6, KeyCode::Alpha6},
    {SDL_SCANCODE_7, KeyCode::Alpha7},
    {SDL_SCANCODE_8, KeyCode::Alpha8},
    {SDL_SCANCODE_9, KeyCode::Alpha9},
    {SDL_SCANCODE_F1, KeyCode::F1},
    {SDL_SCANCODE_F2, KeyCode::F2},
    {SDL_SCANCODE_F3, KeyCode::F3},
    {SDL_SCANCODE_F4, KeyCode::F4},
    {SDL_SCANCODE_F5, KeyCode::F5},
    {SDL_SCANCODE_F6, KeyCode::F6},
    {SDL_SCANCODE_F7, KeyCode::F7},
    {SDL_SCANCODE_F8, KeyCode::F8},
    {SDL_SCANCODE_F9, KeyCode::F9},
    {SDL_SCANCODE_F10, KeyCode::F10},
    {SDL_SCANCODE_F11, KeyCode::F11},
    {SDL_SCANCODE_F12, KeyCode::F12},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},
};

// SDL gives finger positions as fractions of the window, so 0.5 across a window 800 wide becomes
// 400. Mouse positions arrive in window coordinates and skip this step.
Vector2 FingerPixel(const SDL_TouchFingerEvent& f, Vector2 windowSize) {
  return {f.x * windowSize.x, f.y * windowSize.y};
}

// Finger ids are 64-bit; pointer ids only need to tell the fingers down at once apart.
int FingerPointer(const SDL_TouchFingerEvent& f) { return static_cast<int>(f.fingerId & 0x3fffffff); }

}  // namespace

// A linear scan of the table; a scancode that is not listed gives nullopt.
std::optional<KeyCode> KeyFromScancode(SDL_Scancode scancode) {
  for (const auto& [sdl, key] : kKeys)
    if (sdl == scancode) return key;
  return std::nullopt;
}

// The inverse of KeyFromScancode except for shared KeyCodes, where the earliest entry wins.
// SDL_SCANCODE_UNKNOWN means the table has no key for it.
SDL_Scancode ScancodeFromKey(KeyCode key) {
  for (const auto& [sdl, k] : kKeys)
    if (k == key) return sdl;
  return SDL_SCANCODE_UNKNOWN;
}

// Takes the raw Uint8 from the event; a value without a case gives nullopt, and the caller then
// drops the motion.
std::optional<GamepadAxis> AxisFromSdl(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
    default: return std::nullopt;
  }
}

// Works like AxisFromSdl: buttons without a case give nullopt and never reach DesktopInput.
std::optional<GamepadButton> ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    default: return std::nullopt;
  }
}

// The result tells whether the event is of a kind handled here, not whether it changed anything: a
// key missing from the table or a right click still returns true. False leaves the event to the
// caller. windowSize is used only to scale finger positions, and should be in the same units as
// the mouse coordinates for the two to agree.
bool ForwardInputEvent(const SDL_Event& e, DesktopInput& input, Vector2 windowSize) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The system repeats key-down events while a key is held; dropping them leaves one KeyDown
      // for each press.
      if (e.key.repeat) return true;
      // Scancodes name the key's physical place, so the mapping does not change with the keyboard
      // layout.
      const auto key = KeyFromScancode(e.key.keysym.scancode);
      if (key) e.type == SDL_KEYDOWN ? input.KeyDown(*key) : input.KeyUp(*key);
      return true;
    }
    case SDL_MOUSEMOTION:
      // SDL can also report a touch as a made-up mouse event. The finger cases below already
      // handle it, and letting this one through would move a second pointer, kMouse, for the same
      // touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      input.PointerMove(DesktopInput::kMouse, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Only the left button acts as a pointer; the others are swallowed here. The touch check
      // matches the one for motion, so a finger does not press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      const Vector2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      e.type == SDL_MOUSEBUTTONDOWN ? input.PointerDown(DesktopInput::kMouse, at)
                                    : input.PointerUp(DesktopInput::kMouse, at);
      return true;
    }
    case SDL_FINGERDOWN:
      // Noted on Input itself, apart from the pointer call that carries the finger's position to
      // DesktopInput.
      Input::NoteFingerDown();
      input.PointerDown(FingerPointer(e.tfinger), FingerPixel(e.tfinger, windowSize));
      return true;
    case SDL_FINGERMOTION: input.PointerMove(FingerPointer(e.tfinger), FingerPixel(e.tfinger, windowSize)); return true;
    case SDL_FINGERUP: input.PointerUp(FingerPointer(e.tfinger), FingerPixel(e.tfinger, windowSize)); return true;
    case SDL_CONTROLLERAXISMOTION:
      // SDL's axis values are signed 16-bit, so a full positive push of 32767 becomes 1.0 and
      // 16384 about 0.5. No dead zone is applied here, so small drifts around the centre are
      // passed on.
      if (const auto axis = AxisFromSdl(e.caxis.axis))
        input.GamepadAxisMoved(*axis, static_cast<float>(e.caxis.value) / 32767.0f);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Press and release share this path, with the event type giving the new state.
      if (const auto button = ButtonFromSdl(e.cbutton.button))
        input.GamepadButtonChanged(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    // Window, quit and other events are left untouched for the caller to handle.
    default: return false;
  }
}

}  // namespace engine::desktop
