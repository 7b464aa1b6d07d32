/*
 * Hands each ad request to the ad manager's instance, with the placement as an integer; without an
 * instance, a rewarded request returns false.
 */
#include "game/level/level_ads.hpp"

#include "game/ads/ads_manager.hpp"

namespace game::level_ads {

void ShowInterstitial(AdScene placement) {
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial(static_cast<int>(placement));
}

bool ShowRewardedVideo(AdScene placement, RewardRequest reward) {
  if (!AdsManager::Instance) return false;
  return AdsManager::Instance->ShowRewardedVideo(static_cast<int>(placement), reward);
}

}  // namespace game::level_ads
