#pragma once
// An entrance zone: its gates swing open (each gate's rotation tween forward) while the player
// vehicle drives in, and close again (in reverse) when it leaves.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class Enterance : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> enterancegate;  // each with a TweenRotation

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void PlayGates(bool forward);
};

}  // namespace game
