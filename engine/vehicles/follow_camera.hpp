#pragma once
// A plain follow camera: its object glides after the target, keeping `offset` in the target's
// frame and turning to look along with it. Clearing the target leaves the camera where it is.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace engine {

class FollowCamera : public Component {
 public:
  Handle<GameObject> target;
  Vector3 offset{0, 3, -10};  // in the target's frame
  Vector3 lookOffset{0, 1, 0};
  float moveSpeed = 3.0f;  // how fast it closes the gap (1/s)
  float turnSpeed = 3.0f;
  bool followRoll = false;  // bank with the target (aircraft)

  void SetTarget(GameObject* newTarget) { target = newTarget; }
  void ClearTarget() { target = nullptr; }
  GameObject* Target() const { return target.get(); }

  void LateUpdate() override;
};

}  // namespace engine
