#pragma once
// The shared part of the position, rotation and scale tweens: a blend from `from` to `to` over
// `duration` seconds after `delay`, shaped by `curve`. Enabling the component starts it in its
// current direction; reaching the end (Once) samples the end value, runs onFinished and disables
// the component. PlayForward / PlayReverse set the direction and enable it. Removing the component
// stops it. It counts real time unless ignoreTimeScale is false.
#include "engine/core/event_list.hpp"
#include "engine/core/reset_on_copy.hpp"
#include "engine/ui/animation_curve.hpp"
#include "engine/ui/tween_system.hpp"

namespace engine {

class Tweener : public TweenDriven {
 public:
  enum class Style { Once, Loop, PingPong };

  float duration = 1.0f;
  float delay = 0.0f;
  AnimationCurve curve = AnimationCurve::Linear();
  Style style = Style::Once;
  bool ignoreTimeScale = true;
  EventList onFinished;

  void PlayForward();
  void PlayReverse();
  void Play(bool forward);
  // Back to the start of the current direction (factor 0 forward, 1 reverse), and applied; the
  // delay waits again.
  void ResetToBeginning();
  // Moves to the end of the current direction at once (as if it had run), without onFinished.
  void Finish();

  float tweenFactor() const { return run_->factor; }
  void SetTweenFactor(float factor);  // applied at once
  bool playingForward() const { return run_->direction > 0; }

  void OnEnable() override;
  bool Advance(float realSeconds, float gameSeconds) override;

 protected:
  // Applies the blend for a curved factor (0 = from, 1 = to); the factor may leave 0..1 when the
  // curve overshoots.
  virtual void Sample(float curvedFactor) = 0;
  void SampleAt(float factor) { Sample(curve.Evaluate(factor)); }
  // Sets up a tween that Begin() hands to an object: from its current value to `to`.
  void Restart(float newDuration);

 private:
  struct Progress {
    float factor = 0;
    float direction = 1;
    bool armed = false;  // the delay is counted from the first advance after enabling
    float delayLeft = 0;
  };
  ResetOnCopy<Progress> run_;
};

}  // namespace engine
