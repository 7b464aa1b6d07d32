#pragma once
// The game's single advertising component. Every ad request names a placement (an AdScene
// value), never a network: the placement table says which networks serve it in turn and which
// stands in when the chosen one has nothing ready.
//
// Mediation: a request takes its row's network at the rotation cursor, then moves the cursor on
// one step whether or not an ad showed. A network with nothing ready sets the failure guard for
// 0.5 s of game time (held while the time scale is 0), runs its reload and tries the row's
// fallback once; while the guard is set, networks with nothing ready do nothing at all.
//
// The manager lives for the whole program run: a second one destroys itself. Its network
// adapters (admob_adapter.cpp, ironsource_adapter.cpp, orvane_adapter.cpp, applovin_adapter.cpp)
// reach the networks only through the SDK operations in engine/ads_sdk.
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ads_sdk/ad_types.hpp"
#include "engine/ads_sdk/admob.hpp"
#include "engine/ads_sdk/orvane.hpp"
#include "engine/core/component.hpp"
#include "game/ads/ad_network_ids.hpp"
#include "game/ads/ad_placeholder.hpp"
#include "game/ads/reward_grants.hpp"
#include "game/state/session_values.hpp"

namespace game {

class AdsManager : public engine::Component, public AdNetworkIds {
 public:
  using InterstitialAdNetwork = AdPlaceholder::InterstitialAdNetwork;
  using RewardedAdNetwork = AdPlaceholder::RewardedAdNetwork;
  using BannerAdNetwork = AdPlaceholder::BannerAdNetwork;
  using BigBannerAdNetwork = AdPlaceholder::BigBannerAdNetwork;

  // The live manager, and the consent last passed to Initialize (class-wide, reset each run).
  static inline engine::Handle<AdsManager>& Instance = session::adsManager.Instance;
  static inline bool& userConsent = session::adsManager.userConsent;
  // The fixed user id handed to IronSource; a build setting, set when the game starts.
  static inline std::string uniqueUserId;

  // Scene settings: the placement table and (the base) the networks' ids and keys, both from
  // the build settings.
  std::vector<AdPlaceholder> adPlaceholdersList;
  // The settings file the table came from; its faults are reported under that name.
  std::string settingsSource;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // --- requests by placement ----------------------------------------------------------------
  void ShowInterstitial(int sceneIndex);
  // True when a video was started (by the chosen network or its fallback). The first form
  // promises nothing; the second records what the video is for, granted once when it finishes.
  bool ShowRewardedVideo(int sceneIndex);
  bool ShowRewardedVideo(int sceneIndex, RewardRequest reward);
  void ShowBanner(int sceneIndex);
  void ShowBigBanner(int sceneIndex);
  void HideBanner();
  void HideBigBanner();

  // --- start-up with consent ------------------------------------------------------------------
  void Initialize(bool usercon);
  void InitializeOrvaneAd();
  void InitializeAdmob();
  void ApplovinInit();
  void IronSourceInit();
  void IronsourceRewardedEventsRegister();
  engine::Routine LoadIronSouce(int tme);
  void LoadIronsourceInterstitial();

  // --- AdMob ----------------------------------------------------------------------------------
  engine::ads::admob::AdRequest createAdRequest() const;
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void RequestBanner();
  void RequestBigBanner();
  void RewardedEvents();

  // --- the adapters ---------------------------------------------------------------------------
  void ShowAdmobInterstitial(int sceneIndex);
  void ShowIronsourceInterstitial(int sceneIndex);
  void ShowOrvaneAd(int sceneIndex);
  void ShowApplovinAd(int sceneIndex);
  bool ShowRewardedAdmob(int sceneIndex);
  bool ShowAdRewardedOrvane(int sceneIndex);
  bool ShowRewardedAdIronsource(int sceneIndex);
  void ShowAdmobBanner();
  void ShowAdmobBigBanner();
  void HideAdmobBanner();
  void HideAdmobBigBanner();

  // --- network callbacks ----------------------------------------------------------------------
  void AdCallbackhanler(engine::ads::orvane::ShowResult result);
  void onAppLovinEventReceived(const std::string& ev);
  // The one point where a finished rewarded video is known: a reward event for the oldest video
  // still on record. The adapters report the network too, so that a reward reaches the video
  // that earned it even when another video has started before the late event arrives.
  void RewardedAdCompletedCallback();
  void RewardedAdCompletedCallback(engine::ads::Network network);
  // A network's rewarded video is over (closed, skipped or failed): it can earn nothing more.
  void RewardedVideoEnded(engine::ads::Network network);

  // IronSource test hooks for scene controls.
  void LoadInterstitialButtonClicked();
  void ShowInterstitialButtonClicked();

  // --- for tests and diagnostics ---------------------------------------------------------------
  bool failGuardSet() const { return adfail; }
  // The AdMob objects the manager holds (absent until created).
  bool holdsAdmobInterstitial() const { return interstitial != nullptr; }
  bool holdsAdmobBanners() const { return admobBanner && admobBigBanner; }

 private:
  void CallInterstitialAd(int sceneIndex, bool isFailCall);
  void InterstitialCallByEnumIndex(InterstitialAdNetwork adIndex, int sceneIndex);
  bool CallRewardedAd(int sceneIndex, bool isFailCall);
  bool RewardedCallByEnumIndex(RewardedAdNetwork adIndex, int sceneIndex);
  void BannerCallByEnumIndex(BannerAdNetwork adIndex);
  void BigBannerCallByEnumIndex(BigBannerAdNetwork adIndex);
  engine::Routine waitToCallFail();

  // Step 3 of the adapter contract: arm the guard and start its reset.
  void ArmFailGuard();
  // The row serving a placement, or nullptr (reported once per placement) when there is none.
  AdPlaceholder* Row(int sceneIndex);
  void CheckTableOnce();
  // A rewarded adapter put a video on screen: it now carries the request's reward.
  void BindShownVideo(engine::ads::Network network);
  // The reward's log line and the "DebugText" label.
  void NoteReward();

  bool adfail = false;
  bool tableChecked_ = false;
  std::set<int> reportedMissing_;

  // Network objects; they belong to this run's one manager.
  std::unique_ptr<engine::ads::admob::InterstitialAd> interstitial;
  std::unique_ptr<engine::ads::admob::BannerView> admobBanner;
  std::unique_ptr<engine::ads::admob::BannerView> admobBigBanner;
  engine::ads::admob::RewardBasedVideoAd* rewardBasedVideo = nullptr;
  bool ironSourceEventsRegistered_ = false;
  bool initializedOnce_ = false;

  // Rewards: what the request being made promises, and the videos shown whose end has not been
  // reported yet, oldest first, each with what it carries.
  struct ShownVideo {
    engine::ads::Network network;
    RewardRequest reward;
    bool granted = false;
  };
  RewardRequest pendingReward_;
  std::deque<ShownVideo> shownVideos_;
};

}  // namespace game
