// The AdMob side of the ad manager: consent extras on every request, the lazily created
// interstitial, the rewarded-video object and the two banner views.
#include <sstream>

#include "engine/core/debug.hpp"
#include "game/ads/ads_manager.hpp"

namespace game {

using engine::Debug;
using namespace engine::ads::admob;

// Consent is read each time a request is built, so a changed answer applies from the next load on.
AdRequest AdsManager::createAdRequest() const {
  AdRequest::Builder builder;
  if (userConsent)
    builder.AddExtra("color_bg", "9B30FF");
  else
    builder.AddExtra("npa", "1");  // non-personalised ads only
  return builder.Build();
}

void AdsManager::RequestInterstitial() {
  // Replaces any interstitial held before, which is destroyed along with whatever it had loaded.
  interstitial = std::make_unique<InterstitialAd>(AdmobInterstitialId);
  interstitial->LoadAd(createAdRequest());
}

void AdsManager::RequestRewardBasedVideo() {
  // Does nothing until RewardedEvents has fetched the shared video object.
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(createAdRequest(), AdmobRewardedVideoId);
}

void AdsManager::RequestBanner() {
  // Creates the view without loading an ad; the load happens in ShowAdmobBanner.
  admobBanner = std::make_unique<BannerView>(AdmobBannerId, AdSize::Banner, AdPosition::Top);
}

void AdsManager::RequestBigBanner() {
  admobBigBanner = std::make_unique<BannerView>(AdmobBigBannerId, AdSize::MediumRectangle, AdPosition::BottomRight);
}

void AdsManager::RewardedEvents() {
  if (rewardBasedVideo) return;  // subscribed once: a second set would report every event twice
  rewardBasedVideo = &RewardBasedVideoAd::Instance();
  // The video object belongs to the SDK and may still raise events after this manager is gone, so
  // the callbacks hold a handle and test it instead of capturing a raw this.
  const engine::Handle<AdsManager> self(this);
  rewardBasedVideo->OnAdLoaded([] { Debug::Log("HandleRewardBasedVideoLoaded event received"); });
  rewardBasedVideo->OnAdFailedToLoad([](const std::string& message) {
    Debug::Log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  });
  rewardBasedVideo->OnAdOpening([] { Debug::Log("HandleRewardBasedVideoOpened event received"); });
  rewardBasedVideo->OnAdStarted([] { Debug::Log("HandleRewardBasedVideoStarted event received"); });
  rewardBasedVideo->OnAdRewarded([self](const Reward& reward) {
    if (self) self->RewardedAdCompletedCallback(engine::ads::Network::AdMob);
    std::ostringstream amount;
    amount << reward.Amount;
    Debug::Log("HandleRewardBasedVideoRewarded event received for " + amount.str() + " " + reward.Type);
  });
  rewardBasedVideo->OnAdClosed([self] {
    Debug::Log("HandleRewardBasedVideoClosed event received");
    // Takes the video off the record that BindShownVideo made when it was shown.
    if (self) self->RewardedVideoEnded(engine::ads::Network::AdMob);
  });
  rewardBasedVideo->OnAdLeavingApplication([] { Debug::Log("HandleRewardBasedVideoLeftApplication event received"); });
}

void AdsManager::ShowAdmobInterstitial(int sceneIndex) {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    adfail = false;
    return;
  }
  if (adfail) return;
  // The guard must be set before the fallback runs. If the row's fallback is AdMob as well, the
  // nested call finds nothing loaded, sees adfail and returns; without the guard the two methods
  // could call each other without end.
  ArmFailGuard();
  RequestInterstitial();  // the first attempt of a run creates the interstitial here
  CallInterstitialAd(sceneIndex, true);
}

bool AdsManager::ShowRewardedAdmob(int sceneIndex) {
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    // Recorded before Show, so an event raised while the video starts already finds its entry and
    // reward.
    BindShownVideo(engine::ads::Network::AdMob);
    rewardBasedVideo->Show();
    adfail = false;
    return true;
  }
  if (adfail) return false;
  ArmFailGuard();
  RequestRewardBasedVideo();
  return CallRewardedAd(sceneIndex, true);
}

void AdsManager::ShowAdmobBanner() {
  if (!admobBanner) return;
  // Each show starts a new load, with the extras for the consent held at that moment.
  admobBanner->LoadAd(createAdRequest());
  admobBanner->Show();
}

void AdsManager::ShowAdmobBigBanner() {
  if (!admobBigBanner) return;
  admobBigBanner->LoadAd(createAdRequest());
  admobBigBanner->Show();
}

void AdsManager::HideAdmobBanner() {
  if (admobBanner) admobBanner->Hide();
}

void AdsManager::HideAdmobBigBanner() {
  if (admobBigBanner) admobBigBanner->Hide();
}

}  // namespace game
