#pragma once
// A zone that starts a position tween (kept disabled in the scene) when the player vehicle
// drives into it. Nothing switches the tween off again.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class TweenPosition;
}

namespace game {

class activtween : public engine::Component {
 public:
  engine::Handle<engine::TweenPosition> tp;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
