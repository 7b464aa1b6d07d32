#pragma once
// The busy sign of a loading overlay: turns its object about its own z axis by speed / 75
// degrees every frame (the rate follows the frame rate).
#include "engine/core/component.hpp"

namespace game {

class RotateLoading : public engine::Component {
 public:
  float speed = -150.0f;

  void Update() override;
};

}  // namespace game
