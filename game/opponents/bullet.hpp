#pragma once
// A bullet: flies along its own forward axis at 0.8 units per second of game time and removes
// itself 2 s of real time after it started, so a bullet caught by a pause stands still and still
// goes.
#include "engine/core/component.hpp"

namespace game {

class Bullet : public engine::Component {
 public:
  inline static constexpr float kSpeed = 0.8f;
  inline static constexpr float kLifetime = 2.0f;

  void Start() override;
  void Update() override;

 private:
  float startTime = 0;
};

}  // namespace game
