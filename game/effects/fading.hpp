#pragma once
// Toggles one open/close tween when it starts, and again on each FadeInOut.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class PanelTween;
}

namespace game {

class Fading : public engine::Component {
 public:
  engine::Handle<engine::PanelTween> tween;

  void Start() override;
  void FadeInOut();
};

}  // namespace game
