#include "engine/ui/panel_tween.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace engine {

void PanelTween::EnsureInitialised() {
  if (initialised_) return;
  initialised_ = true;
  state_ = startOpen ? State::Open : State::Closed;
  progress_ = startOpen ? 1.0f : 0.0f;
}

void PanelTween::Awake() {
  if (initialised_) return;  // toggled before it woke: the toggle decided
  EnsureInitialised();
  Apply();
  if (state_ == State::Closed) gameObject().SetActive(false);
}

void PanelTween::Toggle() {
  EnsureInitialised();
  if (state_ == State::Open || state_ == State::Opening) {
    if (!gameObject().activeSelf()) {
      // Nothing on screen to animate: it is closed already.
      state_ = State::Closed;
      progress_ = 0;
      Apply();
      return;
    }
    state_ = State::Closing;
  } else {
    state_ = State::Opening;
    Apply();  // from wherever it is (nothing, when it was closed) before it shows
    gameObject().SetActive(true);
  }
  Track();
}

bool PanelTween::Advance(float realSeconds, float) {
  if (state_ != State::Opening && state_ != State::Closing) return false;
  const float step = duration > 0 ? realSeconds / duration : 1.0f;
  if (state_ == State::Opening) {
    progress_ = std::min(1.0f, progress_ + step);
    if (progress_ >= 1) state_ = State::Open;
    Apply();
  } else {
    progress_ = std::max(0.0f, progress_ - step);
    Apply();
    if (progress_ <= 0) {
      state_ = State::Closed;
      gameObject().SetActive(false);  // may run OnDisable handlers that toggle again
    }
  }
  return state_ == State::Opening || state_ == State::Closing;
}

void PanelTween::Apply() {
  if (animation == Animation::Scale) transform().SetLocalScale(openScale * openAmount());
  else transform().SetLocalScale(openScale);
}

float PanelTween::openAmount() const {
  if (!initialised_) return startOpen ? 1.0f : 0.0f;
  return curve.Evaluate(progress_);
}

bool PanelTween::isOpen() const {
  return initialised_ ? state_ == State::Open : startOpen;
}
bool PanelTween::isClosed() const {
  return initialised_ ? state_ == State::Closed : !startOpen;
}
bool PanelTween::isOpening() const { return initialised_ && state_ == State::Opening; }
bool PanelTween::isClosing() const { return initialised_ && state_ == State::Closing; }

}  // namespace engine
