#pragma once
// Lets a scene control or an animation event request ads by placement number.
#include "engine/core/component.hpp"

namespace game {

class AdsCall : public engine::Component {
 public:
  void Addscall(int ad);       // an interstitial
  void AddsBanner(int ad);     // the placement's banner
  void BigBannerCall(int ad);  // the placement's big banner
};

}  // namespace game
