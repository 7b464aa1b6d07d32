#pragma once
// Replays the object's position tween, then its scale tween, from their start values each time
// the object is shown. A fresh copy of each tween replaces the old one, so the delay runs again.
#include "engine/core/component.hpp"

namespace game {

class PlayTween : public engine::Component {
 public:
  void OnEnable() override;

 private:
  void ReplayPosition();
  void ReplayScale();
};

}  // namespace game
