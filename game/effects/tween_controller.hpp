#pragma once
// Looks for a position tween on its object when enabled and acts on neither answer; kept so that
// scenes laid out with it load unchanged.
#include "engine/core/component.hpp"

namespace game {

class TweenController : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace game
