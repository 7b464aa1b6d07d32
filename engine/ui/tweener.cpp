/*
 * Runs the clock behind a tween: Advance turns frame seconds into a factor, and SampleAt sends it
 * through the curve to the subclass. Starting a tween that is already enabled needs Track, while a
 * disabled one is started by enabling it.
 */
#include "engine/ui/tweener.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

void Tweener::OnEnable() {
  run_->armed = false;  // the delay is read at the first advance, after the caller set it
  Track();
}

// The factor is kept, so reversing at 0.3 runs back from 0.3.
void Tweener::Play(bool forward) {
  run_->direction = forward ? 1.0f : -1.0f;
  if (enabled())
    Track();
  else
    SetEnabled(true);
}

void Tweener::PlayForward() { Play(true); }
void Tweener::PlayReverse() { Play(false); }

void Tweener::ResetToBeginning() {
  run_->armed = false;
  run_->factor = run_->direction > 0 ? 0.0f : 1.0f;
  SampleAt(run_->factor);
}

void Tweener::Finish() {
  run_->factor = run_->direction > 0 ? 1.0f : 0.0f;
  SampleAt(run_->factor);
  SetEnabled(false);
}

void Tweener::SetTweenFactor(float factor) {
  run_->factor = std::clamp(factor, 0.0f, 1.0f);
  SampleAt(run_->factor);
}

void Tweener::Restart(float newDuration) {
  duration = newDuration;
  run_->factor = 0;
  run_->direction = 1;
  run_->armed = false;
  style = Style::Once;
  if (enabled())
    Track();
  else
    SetEnabled(true);
}

bool Tweener::Advance(float realSeconds, float gameSeconds) {
  if (!isActiveAndEnabled()) return false;
  if (!run_->armed) {
    // The frame it was enabled in passed before it started.
    run_->armed = true;
    run_->delayLeft = delay;
    return true;
  }
  float dt = ignoreTimeScale ? realSeconds : gameSeconds;
  if (run_->delayLeft > 0) {
    // With 0.1 s of delay left, a 0.25 s frame passes 0.15 s on to the blend.
    const float used = std::min(run_->delayLeft, dt);
    run_->delayLeft -= used;
    dt -= used;
    if (run_->delayLeft > 0) return true;
  }
  // A duration of zero crosses the whole range in one step.
  const float step = duration > 0 ? dt / duration : 1.0f;
  run_->factor += run_->direction * step;
  bool finished = false;
  if (style == Style::Loop) {
    // Wraps both ways: 1.2 becomes 0.2, and -0.2 becomes 0.8.
    run_->factor -= std::floor(run_->factor);
  } else if (style == Style::PingPong) {
    // Each bounce folds the overshoot back: 1.3 becomes 0.7, now running down.
    while (run_->factor > 1 || run_->factor < 0) {
      run_->factor = run_->factor > 1 ? 2 - run_->factor : -run_->factor;
      run_->direction = -run_->direction;
    }
  } else if (run_->direction > 0 ? run_->factor >= 1 : run_->factor <= 0) {
    run_->factor = std::clamp(run_->factor, 0.0f, 1.0f);
    finished = true;
  }
  SampleAt(run_->factor);
  if (finished) {
    // Disabling comes before the callback, so a replay started there stays enabled and the result
    // keeps it tracked.
    SetEnabled(false);
    onFinished.Invoke();  // may play it again
  }
  return isActiveAndEnabled();
}

}  // namespace engine
