/*
 * Compares the bar's fill with that of the previous frame and, on a drop, runs a countdown that
 * drives the blinking. The fill is remembered before the early return, so rises are tracked too.
 */
#include "game/level/health_bar_flash.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

namespace game {

void HealthBarFlash::Start() {
  if (auto* bar = GetComponent<engine::Image>()) lastFill_ = bar->fillAmount;
}

void HealthBarFlash::Update() {
  auto* bar = GetComponent<engine::Image>();
  if (!bar) return;
  if (bar->fillAmount < lastFill_ - 1e-4f) {
    // A second hit during a flash only restarts the countdown; saving the colour then could keep
    // flashColor as the bar's own.
    if (flashLeft_ <= 0) base_ = bar->color;  // whatever colour the bar has now comes back after
    flashLeft_ = seconds;
  }
  lastFill_ = bar->fillAmount;
  if (flashLeft_ <= 0) return;
  flashLeft_ -= engine::Time::unscaledDeltaTime;
  // The blink follows the fraction of the countdown: 0.7 s left at 8 per second gives 5.6, so lit;
  // 0.8 gives 6.4, so not. At the end `lit` is false, which puts base_ back.
  const bool lit = flashLeft_ > 0 && std::fmod(flashLeft_ * blinksPerSecond, 1.0f) > 0.5f;
  bar->color = lit ? flashColor : base_;
}

}  // namespace game
