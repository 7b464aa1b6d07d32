/*
 * Forwards each placement number to the live ads manager, and drops the request silently when no
 * manager exists.
 */
#include "game/ads/ads_call.hpp"

#include "game/ads/ads_manager.hpp"

namespace game {

void AdsCall::Addscall(int ad) {
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial(ad);
}

void AdsCall::AddsBanner(int ad) {
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner(ad);
}

void AdsCall::BigBannerCall(int ad) {
  if (AdsManager::Instance) AdsManager::Instance->ShowBigBanner(ad);
}

}  // namespace game
