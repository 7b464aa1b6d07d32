#include "engine/ui/tweener.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

void Tweener::OnEnable() {
  armed_ = false;  // the delay is read at the first advance, after the caller set it
  Track();
}

void Tweener::Play(bool forward) {
  direction_ = forward ? 1.0f : -1.0f;
  if (enabled()) Track();
  else SetEnabled(true);
}

void Tweener::PlayForward() { Play(true); }
void Tweener::PlayReverse() { Play(false); }

void Tweener::ResetToBeginning() {
  armed_ = false;
  factor_ = direction_ > 0 ? 0.0f : 1.0f;
  SampleAt(factor_);
}

void Tweener::Finish() {
  factor_ = direction_ > 0 ? 1.0f : 0.0f;
  SampleAt(factor_);
  SetEnabled(false);
}

void Tweener::SetTweenFactor(float factor) {
  factor_ = std::clamp(factor, 0.0f, 1.0f);
  SampleAt(factor_);
}

void Tweener::Restart(float newDuration) {
  duration = newDuration;
  factor_ = 0;
  direction_ = 1;
  armed_ = false;
  style = Style::Once;
  if (enabled()) Track();
  else SetEnabled(true);
}

bool Tweener::Advance(float realSeconds, float gameSeconds) {
  if (!isActiveAndEnabled()) return false;
  if (!armed_) {
    // The frame it was enabled in passed before it started.
    armed_ = true;
    delayLeft_ = delay;
    return true;
  }
  float dt = ignoreTimeScale ? realSeconds : gameSeconds;
  if (delayLeft_ > 0) {
    const float used = std::min(delayLeft_, dt);
    delayLeft_ -= used;
    dt -= used;
    if (delayLeft_ > 0) return true;
  }
  const float step = duration > 0 ? dt / duration : 1.0f;
  factor_ += direction_ * step;
  bool finished = false;
  if (style == Style::Loop) {
    factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    while (factor_ > 1 || factor_ < 0) {
      factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
      direction_ = -direction_;
    }
  } else if (direction_ > 0 ? factor_ >= 1 : factor_ <= 0) {
    factor_ = std::clamp(factor_, 0.0f, 1.0f);
    finished = true;
  }
  SampleAt(factor_);
  if (finished) {
    SetEnabled(false);
    onFinished.Invoke();  // may play it again
  }
  return isActiveAndEnabled();
}

}  // namespace engine
