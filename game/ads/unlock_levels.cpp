/*
 * Forwards a placement number to the ads manager, doing nothing without an instance.
 */
#include "game/ads/unlock_levels.hpp"

#include "game/ads/ads_manager.hpp"

namespace game {

void UnlockLevels::Consoli1(int ad) {
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial(ad);
}

}  // namespace game
