#pragma once
// The rate-us trigger: each time its object is shown while exactly four levels are unlocked, it
// counts one turn with the rate-us manager.
#include "engine/core/component.hpp"

namespace game {

class PopUpCounter : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace game
