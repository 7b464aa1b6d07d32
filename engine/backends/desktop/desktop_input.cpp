#include "engine/backends/desktop/desktop_input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/backends/desktop/ad_overlay.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/ui_pointer.hpp"

namespace engine::desktop {
namespace {

// A press that moves less than this (pixels) is still a click.
constexpr float kClickSlop = 12.0f;

}  // namespace

std::optional<DriveControl> DriveControlForKey(KeyCode key, ControlLayout layout) {
  if (layout == ControlLayout::Flight) {
    switch (key) {
      case KeyCode::W: return DriveControl::Throttle;
      case KeyCode::S: return DriveControl::Brake;
      case KeyCode::UpArrow: return DriveControl::PitchDown;  // a stick pushed forward
      case KeyCode::DownArrow: return DriveControl::PitchUp;
      case KeyCode::LeftArrow: return DriveControl::RollLeft;
      case KeyCode::RightArrow: return DriveControl::RollRight;
      case KeyCode::A: return DriveControl::YawLeft;
      case KeyCode::D: return DriveControl::YawRight;
      case KeyCode::Space: return DriveControl::Handbrake;
      default: return std::nullopt;
    }
  }
  switch (key) {
    case KeyCode::W:
    case KeyCode::UpArrow: return DriveControl::Throttle;
    case KeyCode::S:
    case KeyCode::DownArrow: return DriveControl::Brake;
    case KeyCode::A:
    case KeyCode::LeftArrow: return DriveControl::Left;
    case KeyCode::D:
    case KeyCode::RightArrow: return DriveControl::Right;
    case KeyCode::Space: return DriveControl::Handbrake;
    default: return std::nullopt;
  }
}

// --- keys -----------------------------------------------------------------------------------

void DesktopInput::KeyDown(KeyCode key) {
  if (heldKeys_.contains(key)) return;
  heldKeys_.insert(key);
  downSinceFrame_.insert(key);
  Input::SetKeyHeld(key, true);
  if (key == KeyCode::F11 && onToggleFullscreen) onToggleFullscreen();
  RefreshControls();
}

void DesktopInput::KeyUp(KeyCode key) {
  if (!heldKeys_.erase(key)) return;
  Input::SetKeyHeld(key, false);
  // Down and up between two frames: the game still sees one press.
  if (downSinceFrame_.erase(key)) Input::QueueKeyPress(key);
  RefreshControls();
}

// --- gamepad --------------------------------------------------------------------------------

void DesktopInput::GamepadAxisMoved(GamepadAxis axis, float value) {
  switch (axis) {
    case GamepadAxis::LeftX: stickX_ = value; break;
    case GamepadAxis::LeftY: stickY_ = value; break;
    case GamepadAxis::RightX: rightStickX_ = value; break;
    case GamepadAxis::LeftTrigger: leftTrigger_ = value; break;
    case GamepadAxis::RightTrigger: rightTrigger_ = value; break;
  }
  RefreshControls();
}

void DesktopInput::GamepadButtonChanged(GamepadButton button, bool down) {
  switch (button) {
    case GamepadButton::A: buttonA_ = down; break;
    case GamepadButton::X: buttonX_ = down; break;
    case GamepadButton::B: buttonB_ = down; break;
    case GamepadButton::DpadLeft: dpadLeft_ = down; break;
    case GamepadButton::DpadRight: dpadRight_ = down; break;
    case GamepadButton::DpadUp: dpadUp_ = down; break;
    case GamepadButton::DpadDown: dpadDown_ = down; break;
    case GamepadButton::Back:
    case GamepadButton::Start:
      if (down) Input::QueueKeyPress(KeyCode::Escape);
      return;
    default: return;
  }
  RefreshControls();
}

void DesktopInput::RefreshControls() {
  const ControlLayout layout = Input::controlLayout();
  std::array<bool, kDriveControlCount> held{};
  for (KeyCode key : heldKeys_)
    if (auto control = DriveControlForKey(key, layout)) held[static_cast<std::size_t>(*control)] = true;
  auto hold = [&](DriveControl c, bool on) { held[static_cast<std::size_t>(c)] = held[static_cast<std::size_t>(c)] || on; };
  hold(DriveControl::Throttle, buttonA_ || rightTrigger_ > kTriggerThreshold);
  hold(DriveControl::Brake, buttonX_ || leftTrigger_ > kTriggerThreshold);
  hold(DriveControl::Handbrake, buttonB_);
  const bool left = dpadLeft_ || stickX_ < -kStickDeadZone, right = dpadRight_ || stickX_ > kStickDeadZone;
  if (layout == ControlLayout::Flight) {
    hold(DriveControl::RollLeft, left);
    hold(DriveControl::RollRight, right);
    hold(DriveControl::PitchDown, dpadUp_ || stickY_ < -kStickDeadZone);  // the stick's y grows downwards
    hold(DriveControl::PitchUp, dpadDown_ || stickY_ > kStickDeadZone);
    hold(DriveControl::YawLeft, rightStickX_ < -kStickDeadZone);
    hold(DriveControl::YawRight, rightStickX_ > kStickDeadZone);
  } else {
    hold(DriveControl::Left, left);
    hold(DriveControl::Right, right);
  }
  for (const auto& [id, press] : presses_)
    if (press.hold && press.hold->pressed() && press.hold->control) hold(*press.hold->control, true);
  for (std::size_t i = 0; i < held.size(); ++i) {
    const auto c = static_cast<DriveControl>(i);
    if (held[i] == sentControls_[i]) continue;
    sentControls_[i] = held[i];
    Input::SetDriveControl(c, held[i]);
  }
}

void DesktopInput::AfterFrame() {
  downSinceFrame_.clear();
  RefreshControls();  // a held pedal may have been switched off meanwhile
}

void DesktopInput::ReleaseAll() {
  for (KeyCode key : heldKeys_) Input::SetKeyHeld(key, false);
  heldKeys_.clear();
  downSinceFrame_.clear();
  for (auto& [id, press] : presses_)
    if (press.hold) press.hold->SetPressed(false);
  presses_.clear();
  stickX_ = stickY_ = rightStickX_ = leftTrigger_ = rightTrigger_ = 0;
  dpadLeft_ = dpadRight_ = dpadUp_ = dpadDown_ = buttonA_ = buttonX_ = buttonB_ = false;
  RefreshControls();
  RefreshTouches();
}

// --- pointer --------------------------------------------------------------------------------

Vector2 DesktopInput::Fraction(Vector2 pixel) const { return WindowFraction(pixel, windowSize_); }

float DesktopInput::swipeThreshold() const { return std::max(40.0f, 0.05f * windowSize_.x); }

void DesktopInput::RefreshTouches() { Input::SetTouchCount(static_cast<int>(presses_.size())); }

void DesktopInput::PointerDown(int pointer, Vector2 pixel) {
  if (pointer == kMouse) {
    mouse_ = pixel;
    mouseKnown_ = true;
  }
  if (presses_.contains(pointer)) return;
  Press press{pixel, pixel, {}, {}, {}, {}, AdScreenShowing()};
  if (!press.onAd) {
    const PointerTarget target = TargetAt(Fraction(pixel));
    press.button = target.button;
    press.hold = target.hold;
    press.scrollbar = target.scrollbar;
    press.scrollRect = target.scrollRect;
    if (press.hold) press.hold->SetPressed(true);
    if (press.scrollbar) DragScrollbar(*press.scrollbar, pixel);
  }
  presses_[pointer] = press;
  RefreshTouches();
  RefreshControls();
}

void DesktopInput::PointerMove(int pointer, Vector2 pixel) {
  if (pointer == kMouse) {
    mouse_ = pixel;
    mouseKnown_ = true;
  }
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  Press& press = it->second;
  if (press.scrollbar) {
    DragScrollbar(*press.scrollbar, pixel);
  } else if (press.scrollRect) {
    const Canvas* canvas = Canvas::Of(press.scrollRect->gameObject());
    const float width = canvas ? canvas->referenceResolution.x : 1280.0f;
    const float dx = (pixel.x - press.last.x) / std::max(1.0f, windowSize_.x) * width;
    if (dx != 0) press.scrollRect->Drag(dx);
  }
  press.last = pixel;
}

void DesktopInput::PointerUp(int pointer, Vector2 pixel) {
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  const Press press = it->second;
  presses_.erase(it);
  RefreshTouches();
  if (press.hold) press.hold->SetPressed(false);
  RefreshControls();
  EndPress(press, pixel);
}

void DesktopInput::PointerCancel(int pointer) {
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  if (it->second.hold) it->second.hold->SetPressed(false);
  presses_.erase(it);
  RefreshTouches();
  RefreshControls();
}

void DesktopInput::EndPress(const Press& press, Vector2 pixel) {
  if (press.onAd) {
    if (AdScreenShowing()) PressAdScreen(Fraction(pixel));
    return;
  }
  if (AdScreenShowing()) return;  // an ad came up meanwhile: the press is lost under it
  const Vector2 travel = pixel - press.start;
  const float distance = glm::length(travel);
  if (!press.hold && !press.scrollbar && distance >= swipeThreshold()) {
    const bool horizontal = std::fabs(travel.x) >= std::fabs(travel.y);
    // Window y grows downwards.
    Input::QueueSwipe(horizontal ? (travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left)
                                 : (travel.y > 0 ? SwipeDirection::Down : SwipeDirection::Up));
    return;
  }
  if (distance > kClickSlop || !press.button) return;
  if (TargetAt(Fraction(pixel)).button == press.button.get()) press.button->Click();
}

void DesktopInput::DragScrollbar(Scrollbar& scrollbar, Vector2 pixel) {
  const Canvas* canvas = Canvas::Of(scrollbar.gameObject());
  const Vector2 point = Fraction(pixel) * (canvas ? canvas->referenceResolution : Vector2{1280, 720});
  const UiRect r = CanvasRect(scrollbar.gameObject());
  const float handle = scrollbar.size;
  auto along = [&](float p, float start, float length) {
    const float free = length * (1 - handle);
    return free > 0 ? (p - start - length * handle * 0.5f) / free : 0.0f;
  };
  float t = 0;
  switch (scrollbar.direction) {
    case Scrollbar::Direction::LeftToRight: t = along(point.x, r.x, r.width); break;
    case Scrollbar::Direction::RightToLeft: t = 1 - along(point.x, r.x, r.width); break;
    case Scrollbar::Direction::BottomToTop: t = along(point.y, r.y, r.height); break;
    case Scrollbar::Direction::TopToBottom: t = 1 - along(point.y, r.y, r.height); break;
  }
  scrollbar.SetValue(std::clamp(t, 0.0f, 1.0f));
}

// --- looks ----------------------------------------------------------------------------------

Button* DesktopInput::hoveredButton() {
  if (!mouseKnown_ || AdScreenShowing()) return nullptr;
  return TargetAt(Fraction(mouse_)).button;
}

Button* DesktopInput::pressedButton() const {
  for (const auto& [id, press] : presses_)
    if (press.button) return press.button.get();
  return nullptr;
}

}  // namespace engine::desktop
