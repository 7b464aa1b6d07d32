// The Orvane side of the ad manager: start-up, the default placement for interstitials and the
// "rewardedVideo" placement with its result handler.
#include "engine/core/debug.hpp"
#include "game/ads/ads_manager.hpp"

namespace game {

using engine::Debug;
using engine::ads::orvane::Advertisement;
using engine::ads::orvane::ShowOptions;
using engine::ads::orvane::ShowResult;

namespace {
constexpr const char* kRewardedPlacement = "rewardedVideo";
}

void AdsManager::InitializeOrvaneAd() {
  // The check lets the show methods below call this on each miss without starting the SDK twice.
  if (!Advertisement::isInitialized()) Advertisement::Initialize(OrvaneAdsId, /*testMode=*/false);
}

void AdsManager::ShowOrvaneAd(int sceneIndex) {
  if (Advertisement::IsReady()) {
    Advertisement::Show();
    adfail = false;
    return;
  }
  if (adfail) return;
  // The guard is armed before the request is handed on, so a further miss in the fallback chain
  // stops at the check above instead of going round again.
  ArmFailGuard();
  InitializeOrvaneAd();
  CallInterstitialAd(sceneIndex, true);
}

bool AdsManager::ShowAdRewardedOrvane(int sceneIndex) {
  Debug::Log("rewardedvideo");
  ShowOptions options;
  // The callback may run after the manager is destroyed, so it holds a handle and drops the result
  // if the manager is gone.
  options.resultCallback = [self = engine::Handle<AdsManager>(this)](ShowResult result) {
    if (self) self->AdCallbackhanler(result);
  };
  if (Advertisement::IsReady(kRewardedPlacement)) {
    // Bound before Show, so that a result arriving during the call already finds its video tied to
    // the request.
    BindShownVideo(engine::ads::Network::Orvane);
    Advertisement::Show(kRewardedPlacement, options);
    adfail = false;
    return true;
  }
  if (adfail) return false;
  ArmFailGuard();
  InitializeOrvaneAd();
  return CallRewardedAd(sceneIndex, true);
}

void AdsManager::AdCallbackhanler(ShowResult result) {
  switch (result) {
    case ShowResult::Finished:
      // Completion goes out before the video is ended below; a skipped or failed video gets only
      // the ending.
      RewardedAdCompletedCallback(engine::ads::Network::Orvane);
      Debug::Log("Ad Finished. Rewarding player...");
      break;
    case ShowResult::Skipped: Debug::Log("Ad Skipped"); break;
    case ShowResult::Failed: Debug::Log("Ad failed"); break;
    default: break;
  }
  // The result is the video's last word.
  RewardedVideoEnded(engine::ads::Network::Orvane);
}

}  // namespace game
