#pragma once
// Lets a scene control request an interstitial by placement number.
#include "engine/core/component.hpp"

namespace game {

class UnlockLevels : public engine::Component {
 public:
  void Consoli1(int ad);
};

}  // namespace game
