#pragma once
// Spins its object at a constant rate about its own axes: each frame by the factors times
// `speed` times the frame's game time, in degrees (x, y, z).
#include "engine/core/component.hpp"

namespace game {

class planetRotate : public engine::Component {
 public:
  int rotateFactorZ = 0;
  float rotateFactorY = 0;
  float rotateFactorX = 0;
  float speed = 0.1f;

  void Update() override;
};

}  // namespace game
