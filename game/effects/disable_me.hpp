#pragma once
// Removes its object `time` seconds of game time after each activation: deletes it when
// `destroy` is set, else switches it off. Switching the object off cancels the wait, so an
// object shown again waits the full time anew.
#include "engine/core/component.hpp"

namespace game {

class DisableMe : public engine::Component {
 public:
  bool destroy = false;
  float time = 1.0f;

  void OnEnable() override;

 private:
  engine::Routine RemoveLater();
};

}  // namespace game
