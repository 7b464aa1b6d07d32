/*
 * Animates a panel open and closed through a small state machine. Toggle picks the direction and
 * Advance moves a linear progress between 0 and 1, which the curve turns into the amount shown.
 * Reversing midway changes only the state, so the progress carries on from where it stands. The
 * state is set up on first use, because Toggle can come before Awake; until then the queries
 * answer from startOpen.
 */
#include "engine/ui/panel_tween.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace engine {

void PanelTween::EnsureInitialised() {
  if (run_->initialised) return;
  run_->initialised = true;
  run_->state = startOpen ? State::Open : State::Closed;
  run_->progress = startOpen ? 1.0f : 0.0f;
}

void PanelTween::Awake() {
  if (run_->initialised) return;  // toggled before it woke: the toggle decided
  EnsureInitialised();
  Apply();
  // Applied first, so the panel already has its closed scale when it is switched off.
  if (run_->state == State::Closed) gameObject().SetActive(false);
}

void PanelTween::Toggle() {
  EnsureInitialised();
  if (run_->state == State::Open || run_->state == State::Opening) {
    if (!gameObject().activeSelf()) {
      // Nothing on screen to animate: it is closed already.
      run_->state = State::Closed;
      run_->progress = 0;
      Apply();
      return;
    }
    run_->state = State::Closing;
  } else {
    run_->state = State::Opening;
    // State and scale are set before activation, so handlers run by SetActive find the panel
    // opening and no full-size panel flashes up.
    Apply();  // from wherever it is (nothing, when it was closed) before it shows
    gameObject().SetActive(true);
  }
  Track();
}

bool PanelTween::Advance(float realSeconds, float) {
  if (run_->state != State::Opening && run_->state != State::Closing) return false;
  // With duration 0.3, a call of 0.075 seconds adds 0.25; a duration of zero or less finishes in
  // one call.
  const float step = duration > 0 ? realSeconds / duration : 1.0f;
  if (run_->state == State::Opening) {
    run_->progress = std::min(1.0f, run_->progress + step);
    if (run_->progress >= 1) run_->state = State::Open;
    Apply();
  } else {
    run_->progress = std::max(0.0f, run_->progress - step);
    Apply();
    if (run_->progress <= 0) {
      // Set before the object goes off, so a Toggle from a handler sees Closed and starts opening.
      run_->state = State::Closed;
      gameObject().SetActive(false);  // may run OnDisable handlers that toggle again
    }
  }
  // The state is read again because such a Toggle may have restarted the animation; true means
  // there is more to do.
  return run_->state == State::Opening || run_->state == State::Closing;
}

void PanelTween::Apply() {
  if (animation == Animation::Scale)
    transform().SetLocalScale(openScale * openAmount());
  else
    transform().SetLocalScale(openScale);
}

float PanelTween::openAmount() const {
  if (!run_->initialised) return startOpen ? 1.0f : 0.0f;
  return curve.Evaluate(run_->progress);
}

bool PanelTween::isOpen() const { return run_->initialised ? run_->state == State::Open : startOpen; }
bool PanelTween::isClosed() const { return run_->initialised ? run_->state == State::Closed : !startOpen; }
bool PanelTween::isOpening() const { return run_->initialised && run_->state == State::Opening; }
bool PanelTween::isClosing() const { return run_->initialised && run_->state == State::Closing; }

}  // namespace engine
