/*
 * Fades a group of images and texts by scaling their alpha. Start gathers them with their original
 * colours, Update moves shown_ toward the 0 or 1 that wanted() calls for, and Apply writes the
 * result.
 */
#include "game/level/touch_controls.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/state/progress.hpp"

namespace game {

void TouchControls::Start() {
  for (auto* image : gameObject().GetComponentsInChildren<engine::Image>(true))
    looks_.push_back({image, {}, image->color});
  for (auto* text : gameObject().GetComponentsInChildren<engine::Text>(true)) looks_.push_back({{}, text, text->color});
  for (auto* hold : gameObject().GetComponentsInChildren<engine::HoldButton>(true)) buttons_.emplace_back(hold);
  shown_ = wanted() ? 1.0f : 0.0f;
  Apply();
}

bool TouchControls::wanted() const {
  switch (progress::Read(keys::OnScreenButtons)) {
    case 1: return true;
    case 2: return false;
    default: break;
  }
  // Tested before the kind of the last press, so a key used while a button is still held does not
  // fade the controls.
  if (std::any_of(buttons_.begin(), buttons_.end(), [](const auto& b) { return b && b->pressed(); })) return true;
  switch (engine::Input::lastPressKind()) {
    case engine::InputKind::Touch: return true;
    case engine::InputKind::KeysOrPad: return false;
    case engine::InputKind::None: break;
  }
  return engine::Input::hasTouchScreen();
}

void TouchControls::Update() {
  const float target = wanted() ? 1.0f : 0.0f;
  if (shown_ == target) return;
  // Unscaled time lets the fade run while the time scale is 0. A 0.05 s frame moves shown_ by 0.2.
  const float step = engine::Time::unscaledDeltaTime / kFadeSeconds;
  shown_ = target > shown_ ? std::min(target, shown_ + step) : std::max(target, shown_ - step);
  Apply();
}

void TouchControls::Apply() {
  for (const Look& look : looks_) {
    // Starts from the stored colour: scaling the current one would compound, and an alpha of 0
    // could never come back.
    engine::Color c = look.color;
    c.a *= shown_;
    if (look.image) look.image->color = c;
    if (look.text) look.text->color = c;
  }
}

}  // namespace game
