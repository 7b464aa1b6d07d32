/*
 * Turns pointer, key and gamepad events into what the game reads through Input. The handlers
 * record what is held; RefreshControls then works out the drive controls afresh from all of it and
 * sends only the differences, so several devices can hold one control. A press remembers what lay
 * under the pointer when it went down: moving drags a scrollbar or scroll area, and the release
 * ends as a click, a swipe or nothing. While an ad's screen shows, pointer presses act on it and
 * not on the UI. AfterFrame belongs after each step, and ReleaseAll drops everything held at once.
 */
#include "engine/backends/desktop/desktop_input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/backends/desktop/ad_overlay.hpp"
#include "engine/core/game_object.hpp"
#include "engine/services/key_bindings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/ui_pointer.hpp"

namespace engine::desktop {
namespace {

// A press that moves less than this (pixels) is still a click.
constexpr float kClickSlop = 12.0f;

// A stick's or trigger's travel past the dead zone, rescaled to 0..1.
float PastDeadZone(float value, float deadZone) {
  // Clamping turns negative travel into 0, so one axis can serve two opposite controls. With a
  // dead zone of 0.2, a value of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 and 0.2 itself gives 0, so the
  // amount starts without a jump.
  const float v = std::clamp(value, 0.0f, 1.0f);
  return v <= deadZone ? 0.0f : (v - deadZone) / (1 - deadZone);
}

}  // namespace

std::optional<DriveControl> DriveControlForKey(KeyCode key, ControlLayout layout) {
  return KeyBindings::ControlFor(key, layout);
}

// --- keys -----------------------------------------------------------------------------------

void DesktopInput::KeyDown(KeyCode key) {
  // Key repeats end here: a key counts as pressed once until it is released.
  if (heldKeys_.contains(key)) return;
  if (key == KeyCode::Escape && BackOnAdScreen()) return;  // its release is no key of the game's either
  heldKeys_.insert(key);
  downSinceFrame_.insert(key);
  Input::SetKeyHeld(key, true);
  if (key == KeyCode::F11 && onToggleFullscreen) onToggleFullscreen();
  RefreshControls();
}

void DesktopInput::KeyUp(KeyCode key) {
  // A release with no recorded press is ignored, such as that of a key ReleaseAll has already let
  // go.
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
  const bool screens = FocusNavigator::ScreensHaveKeys();
  const auto action = KeyBindings::ActionFor(button);
  if (down && (button == GamepadButton::Back || button == GamepadButton::B) && BackOnAdScreen()) return;
  if (down) {
    Input::QueueButtonPress(button);
    // The d-pad and A also work the screens, as the arrows and Return do (focus_navigator.hpp).
    bool menuRole = true;
    switch (button) {
      case GamepadButton::DpadUp: Input::QueueKeyPress(KeyCode::UpArrow); break;
      case GamepadButton::DpadDown: Input::QueueKeyPress(KeyCode::DownArrow); break;
      case GamepadButton::DpadLeft: Input::QueueKeyPress(KeyCode::LeftArrow); break;
      case GamepadButton::DpadRight: Input::QueueKeyPress(KeyCode::RightArrow); break;
      case GamepadButton::A: Input::QueueKeyPress(KeyCode::Return); break;
      case GamepadButton::Back: Input::QueueKeyPress(KeyCode::Escape); break;
      case GamepadButton::B:
        // Outside the screens B does only the job it is bound to, further down.
        if (screens) Input::QueueKeyPress(KeyCode::Escape);
        break;
      default: menuRole = false; break;
    }
    // On a screen a menu button does its menu job only: B pausing as well as going back would
    // both resume a paused level and ask to leave it.
    if (!(screens && menuRole)) {
      if (action == PadAction::Pause) Input::QueueKeyPress(KeyCode::Pause);
      if (action == PadAction::Reset) Input::QueueKeyPress(KeyBindings::Key(KeyAction::Reset));
    }
  }
  switch (button) {
    case GamepadButton::DpadLeft: dpadLeft_ = down; break;
    case GamepadButton::DpadRight: dpadRight_ = down; break;
    case GamepadButton::DpadUp: dpadUp_ = down; break;
    case GamepadButton::DpadDown: dpadDown_ = down; break;
    default: break;
  }
  down ? (void)heldButtons_.insert(button) : (void)heldButtons_.erase(button);
  RefreshControls();
}

void DesktopInput::RefreshControls() {
  const ControlLayout layout = Input::controlLayout();
  // Keys, buttons, the d-pad and pedals hold a control all the way; a stick or trigger past its
  // threshold holds it too, and gives its amount where nothing digital holds it.
  std::array<bool, kDriveControlCount> digital{}, analog{};
  auto idx = [](DriveControl c) { return static_cast<std::size_t>(c); };
  for (KeyCode key : heldKeys_)
    if (auto control = DriveControlForKey(key, layout)) digital[idx(*control)] = true;
  auto hold = [&](std::array<bool, kDriveControlCount>& set, DriveControl c, bool on) {
    // Only ever adds, so an idle source cannot cancel another that holds the same control.
    set[idx(c)] = set[idx(c)] || on;
  };
  auto pad = [&](PadAction a) { return heldButtons_.contains(KeyBindings::Button(a)); };
  hold(digital, DriveControl::Throttle, pad(PadAction::Throttle));
  hold(analog, DriveControl::Throttle, rightTrigger_ > kTriggerThreshold);
  hold(digital, DriveControl::Brake, pad(PadAction::Brake));
  hold(analog, DriveControl::Brake, leftTrigger_ > kTriggerThreshold);
  hold(digital, DriveControl::Handbrake, pad(PadAction::Handbrake));
  const bool stickLeft = stickX_<-kStickDeadZone, stickRight = stickX_> kStickDeadZone;
  if (layout == ControlLayout::Flight) {
    hold(digital, DriveControl::RollLeft, dpadLeft_);
    hold(analog, DriveControl::RollLeft, stickLeft);
    hold(digital, DriveControl::RollRight, dpadRight_);
    hold(analog, DriveControl::RollRight, stickRight);
    hold(digital, DriveControl::PitchDown, dpadUp_);
    hold(analog, DriveControl::PitchDown, stickY_ < -kStickDeadZone);  // the stick's y grows downwards
    hold(digital, DriveControl::PitchUp, dpadDown_);
    hold(analog, DriveControl::PitchUp, stickY_ > kStickDeadZone);
    hold(analog, DriveControl::YawLeft, rightStickX_ < -kStickDeadZone);
    hold(analog, DriveControl::YawRight, rightStickX_ > kStickDeadZone);
  } else {
    hold(digital, DriveControl::Left, dpadLeft_);
    hold(analog, DriveControl::Left, stickLeft);
    hold(digital, DriveControl::Right, dpadRight_);
    hold(analog, DriveControl::Right, stickRight);
  }
  // A pointer still down on a pedal counts only while the pedal itself says it is pressed and has
  // a control to hold.
  for (const auto& [id, press] : presses_)
    if (press.hold && press.hold->pressed() && press.hold->control) hold(digital, *press.hold->control, true);
  for (std::size_t i = 0; i < digital.size(); ++i) {
    const bool held = digital[i] || analog[i];
    // With a key and the trigger both on the throttle, letting go of one leaves `held` true and
    // sends nothing.
    if (held == sentControls_[i]) continue;
    sentControls_[i] = held;
    Input::SetDriveControl(static_cast<DriveControl>(i), held);
  }
  RefreshAmounts(layout, digital);
}

void DesktopInput::RefreshAmounts(ControlLayout layout, const std::array<bool, kDriveControlCount>& digital) {
  std::array<float, kDriveControlCount> amounts{};
  // In another layout every amount stays 0, which also clears amounts sent before the layout
  // changed.
  if (layout == ControlLayout::Driving) {
    auto set = [&](DriveControl c, float v) {
      const auto i = static_cast<std::size_t>(c);
      // A control held digitally gets no amount. With the stick at -0.6, Left is passed 0.6 and
      // Right -0.6, which PastDeadZone turns into 0.
      amounts[i] = digital[i] ? 0.0f : PastDeadZone(v, kAnalogDeadZone);
    };
    set(DriveControl::Throttle, rightTrigger_);
    set(DriveControl::Brake, leftTrigger_);
    set(DriveControl::Left, -stickX_);
    set(DriveControl::Right, stickX_);
  }
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    if (amounts[i] == sentAmounts_[i]) continue;
    sentAmounts_[i] = amounts[i];
    Input::SetDriveAmount(static_cast<DriveControl>(i), amounts[i]);
  }
}

void DesktopInput::AfterFrame() {
  // The step has seen the keys that went down before it, so a later release must not queue a
  // second press.
  downSinceFrame_.clear();
  RefreshControls();  // a held pedal may have been switched off meanwhile
}

void DesktopInput::ReleaseAll() {
  // Unlike KeyUp this queues no press, and the pointers below go without EndPress, so nothing is
  // clicked or swiped.
  for (KeyCode key : heldKeys_) Input::SetKeyHeld(key, false);
  heldKeys_.clear();
  downSinceFrame_.clear();
  for (auto& [id, press] : presses_)
    if (press.hold) press.hold->SetPressed(false);
  presses_.clear();
  stickX_ = stickY_ = rightStickX_ = leftTrigger_ = rightTrigger_ = 0;
  dpadLeft_ = dpadRight_ = dpadUp_ = dpadDown_ = false;
  heldButtons_.clear();
  RefreshControls();
  RefreshTouches();
}

// --- pointer --------------------------------------------------------------------------------

Vector2 DesktopInput::Fraction(Vector2 pixel) const { return WindowFraction(pixel, windowSize_); }

// 5% of the window's width but at least 40 pixels: 64 in a window 1280 wide, 40 in one 600 wide,
// where 5% would be 30.
float DesktopInput::swipeThreshold() const { return std::max(40.0f, 0.05f * windowSize_.x); }

void DesktopInput::RefreshTouches() { Input::SetTouchCount(static_cast<int>(presses_.size())); }

void DesktopInput::PointerDown(int pointer, Vector2 pixel) {
  if (pointer == kMouse) {
    mouse_ = pixel;
    mouseKnown_ = true;
  }
  if (presses_.contains(pointer)) return;
  // Whether an ad is up is fixed as the press starts: a press begun on an ad never reaches the UI
  // under it, even if the ad ends before the release.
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
  // Stored before RefreshControls, which finds pressed pedals by going through presses_.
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
    const float width = canvas ? canvas->size().x : 1280.0f;
    // Window pixels become canvas units: 15 pixels in a window 1920 wide are 10 units on a canvas
    // 1280 wide. Only the way since the last move counts, so the drags add up.
    const float dx = (pixel.x - press.last.x) / std::max(1.0f, windowSize_.x) * width;
    if (dx != 0) press.scrollRect->Drag(dx);
  }
  press.last = pixel;
}

void DesktopInput::PointerUp(int pointer, Vector2 pixel) {
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  // A copy, with the entry erased before EndPress: a click can run game code, and if that led to
  // ReleaseAll a reference into presses_ would dangle.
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
  // As in PointerUp the pedal is let go, but without EndPress the press comes to nothing.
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
  // A drag begun on a pedal or scrollbar is no swipe, but one begun on a button can be. Equal
  // travel both ways counts as horizontal.
  if (!press.hold && !press.scrollbar && distance >= swipeThreshold()) {
    const bool horizontal = std::fabs(travel.x) >= std::fabs(travel.y);
    // Window y grows downwards.
    Input::QueueSwipe(horizontal ? (travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left)
                                 : (travel.y > 0 ? SwipeDirection::Down : SwipeDirection::Up));
    return;
  }
  // Some travel is neither click nor swipe: in a window 1280 wide, 30 pixels is over the 12 of a
  // click and under the 64 of a swipe, and nothing happens.
  if (distance > kClickSlop || !press.button) return;
  // The target is looked up again where the pointer came up, so a button that has moved away or
  // been covered since is not clicked.
  if (TargetAt(Fraction(pixel)).button == press.button.get()) press.button->Click();
}

void DesktopInput::DragScrollbar(Scrollbar& scrollbar, Vector2 pixel) {
  const Canvas* canvas = Canvas::Of(scrollbar.gameObject());
  const Vector2 point = Fraction(pixel) * (canvas ? canvas->size() : Vector2{1280, 720});
  const UiRect r = CanvasRect(scrollbar.gameObject());
  const float handle = scrollbar.size;
  auto along = [&](float p, float start, float length) {
    // The handle's middle follows the pointer over the part of the track the handle leaves free.
    // With a track of 200 starting at 100 and a handle of 0.25, free is 150 and half the handle
    // 25, so a pointer at 200 gives (200 - 100 - 25) / 150 = 0.5. A handle that fills the track
    // leaves nothing to divide by and gives 0.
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
  // A pointer beyond the handle's travel gives less than 0 or more than 1; the value then stays at
  // that end.
  scrollbar.SetValue(std::clamp(t, 0.0f, 1.0f));
}

// --- looks ----------------------------------------------------------------------------------

Button* DesktopInput::hoveredButton() {
  // Only the kMouse pointer sets mouseKnown_, so with touch alone nothing is hovered.
  if (!mouseKnown_ || AdScreenShowing()) return nullptr;
  return TargetAt(Fraction(mouse_)).button;
}

Button* DesktopInput::pressedButton() const {
  // The button found at the press counts until the release, even while the pointer is off it. With
  // several presses the first one found wins.
  for (const auto& [id, press] : presses_)
    if (press.button) return press.button.get();
  return nullptr;
}

}  // namespace engine::desktop
