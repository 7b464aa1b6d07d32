#pragma once
// The open/close toggle of a panel. Each Toggle() turns an opening or open panel into a closing
// one and a closing or closed panel into an opening one; midway it reverses from where it is.
// Opening switches the object on first and grows it from nothing to its full scale; a finished
// close switches the object off. It runs in real time, so panels open while the game is paused.
//
// A panel starts closed (scale 0, object inactive) unless `startOpen`; set that before the
// object wakes (in the scene builder, or through the constructor). Only Toggle opens a panel:
// switching a closed panel's object on by other means shows nothing, as it has no size.
#include "engine/core/math.hpp"
#include "engine/core/reset_on_copy.hpp"
#include "engine/ui/animation_curve.hpp"
#include "engine/ui/tween_system.hpp"

namespace engine {

class PanelTween : public TweenDriven {
 public:
  enum class Animation {
    Scale,  // grows from scale 0 to openScale
    Fade,   // stays at openScale; the renderer multiplies the panel's alpha by openAmount()
  };

  explicit PanelTween(bool startOpen = false) : startOpen(startOpen) {}

  bool startOpen = false;
  float duration = 0.3f;  // real seconds for a full open or close
  Animation animation = Animation::Scale;
  Vector3 openScale{1, 1, 1};
  AnimationCurve curve = AnimationCurve::EaseInOut();

  void Toggle();
  bool isOpen() const;    // finished opening
  bool isClosed() const;  // finished closing
  bool isOpening() const;
  bool isClosing() const;
  // How far open the panel is, after the curve: 0 closed .. 1 open.
  float openAmount() const;
  // The alpha factor the renderer applies to the panel and everything on it.
  float alphaFactor() const { return animation == Animation::Fade ? openAmount() : 1.0f; }

  void Awake() override;
  bool Advance(float realSeconds, float gameSeconds) override;

 private:
  enum class State { Closed, Opening, Open, Closing };
  void EnsureInitialised();
  void Apply();

  struct Progress {
    bool initialised = false;
    State state = State::Closed;
    float progress = 0;  // 0 closed .. 1 open, before the curve
  };
  ResetOnCopy<Progress> run_;
};

}  // namespace engine
