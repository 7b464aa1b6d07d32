#pragma once
// Keeps a scene effect with the player vehicle (the time-out explosion goes off where the player
// is): each frame the object moves to the object tagged "Player", plus `offset`.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

class StickToPlayer : public engine::Component {
 public:
  engine::Vector3 offset{0, 1, 0};

  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();

  engine::Handle<engine::GameObject> player_;  // looked up again once it is gone, off or not the player
};

}  // namespace game
