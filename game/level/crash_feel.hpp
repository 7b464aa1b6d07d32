#pragma once
// A crash is felt on the player vehicle: each collision that the vehicle controller counts as a
// crash (a contact at `minimumCollisionForce` or more) jolts the driving camera, harder for a
// harder hit: full strength at `fullShakeSpeed` m/s of relative speed. The sparks and the crash
// sound are the controller's (`crashParticles`, `crashSound`).
#include "engine/core/component.hpp"

namespace engine {
struct Collision;
}

namespace game {

class CrashFeel : public engine::Component {
 public:
  float fullShakeSpeed = 25.0f;  // m/s

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
