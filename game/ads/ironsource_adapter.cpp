// The IronSource side of the ad manager: start-up with consent and the fixed user id, delayed
// interstitial loads, and the rewarded-video events.
#include "engine/ads_sdk/ironsource.hpp"
#include "engine/core/debug.hpp"
#include "game/ads/ads_manager.hpp"

namespace game {

using engine::Debug;
using engine::ads::ironsource::IronSource;
using engine::ads::ironsource::IronSourceEvents;

void AdsManager::IronSourceInit() {
  IronSource::SetConsent(userConsent);
  IronSource::SetUserId(uniqueUserId);
  IronSource::Init(IronSourceappKey);
  Debug::Log("Ironsource initialize");
}

void AdsManager::IronsourceRewardedEventsRegister() {
  // Once per program run: the SDK keeps every subscription, and a second set of handlers would
  // hand one reward to the completion callback once per initialisation.
  if (ironSourceEventsRegistered_) return;
  ironSourceEventsRegistered_ = true;
  const engine::Handle<AdsManager> self(this);
  IronSourceEvents::OnRewardedVideoAdOpened([] {});
  IronSourceEvents::OnRewardedVideoAdClosed([self] {
    if (self) self->RewardedVideoEnded(engine::ads::Network::IronSource);
  });
  IronSourceEvents::OnRewardedVideoAvailabilityChanged([](bool) {});
  IronSourceEvents::OnRewardedVideoAdStarted([] {});
  IronSourceEvents::OnRewardedVideoAdEnded([] {});
  IronSourceEvents::OnRewardedVideoAdRewarded([self](const engine::ads::ironsource::Placement&) {
    if (self) self->RewardedAdCompletedCallback(engine::ads::Network::IronSource);
  });
  IronSourceEvents::OnRewardedVideoAdShowFailed([self](const engine::ads::ironsource::Error&) {
    if (self) self->RewardedVideoEnded(engine::ads::Network::IronSource);
  });
}

engine::Routine AdsManager::LoadIronSouce(int tme) {
  co_await engine::WaitForSecondsRealtime(static_cast<float>(tme));
  LoadIronsourceInterstitial();
}

void AdsManager::LoadIronsourceInterstitial() {
  Debug::Log("Ironsource load hogya h  ");
  IronSource::LoadInterstitial();
}

void AdsManager::ShowIronsourceInterstitial(int sceneIndex) {
  Debug::Log("showironsource interstitial ");
  if (IronSource::IsInterstitialReady()) {
    IronSource::ShowInterstitial();
    adfail = false;
    Debug::Log("Ironsource ka ads aagya h ");
    IronSourceInit();
    StartCoroutine(LoadIronSouce(3));
    return;
  }
  if (adfail) return;
  ArmFailGuard();
  IronSourceInit();
  StartCoroutine(LoadIronSouce(3));
  CallInterstitialAd(sceneIndex, true);
}

bool AdsManager::ShowRewardedAdIronsource(int sceneIndex) {
  if (IronSource::IsRewardedVideoAvailable()) {
    BindShownVideo(engine::ads::Network::IronSource);
    IronSource::ShowRewardedVideo();
    adfail = false;
    return true;
  }
  if (adfail) return false;
  ArmFailGuard();
  return CallRewardedAd(sceneIndex, true);  // IronSource restocks rewarded videos on its own
}

void AdsManager::LoadInterstitialButtonClicked() {
  Debug::Log("LoadInterstitialButtonClicked");
  IronSource::LoadInterstitial();
}

void AdsManager::ShowInterstitialButtonClicked() {
  Debug::Log("ShowInterstitialButtonClicked");
  if (IronSource::IsInterstitialReady())
    IronSource::ShowInterstitial();
  else
    Debug::Log("ShowInterstitialButtonClicked: no IronSource interstitial is ready");
}

}  // namespace game
