/*
 * Turns a placement number into an ad: finds the table row, picks the network at its cursor or its
 * fallback, and calls that network's show method. A show method with nothing ready comes back
 * through CallInterstitialAd or CallRewardedAd with isFailCall true, and the failure guard stops a
 * further round. Shown videos are queued with the reward their request promised, and the networks'
 * reward and end events look them up there. Initialize stores the consent before starting the
 * networks, and builds the AdMob rewarded and banner objects on its first call.
 */
#include "game/ads/ads_manager.hpp"

#include "engine/ads_sdk/applovin.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/build_settings.hpp"
#include "game/state/run_long.hpp"

namespace game {

using engine::Debug;

// --- lifetime -------------------------------------------------------------------------------

void AdsManager::Awake() {
  // A manager that fails to claim the instance stops here, so it does not take the AppLovin events
  // away from the live one.
  if (!ClaimRunLongInstance(Instance, *this, gameObject())) return;
  // The AppLovin bridge sends its event texts to the manager's object.
  engine::ads::applovin::EventBridge::SetReceiver([self = engine::Handle<AdsManager>(this)](const std::string& ev) {
    if (self) self->onAppLovinEventReceived(ev);
  });
}

void AdsManager::Start() { CheckTableOnce(); }

void AdsManager::OnDestroy() {
  // The test keeps a duplicate's destruction from clearing the handle to the live manager.
  if (Instance.get() == this) Instance = nullptr;
}

void AdsManager::CheckTableOnce() {
  // Called from Start and from Row, so a request made before Start still meets a checked table. A
  // manager that is not the instance skips the check.
  if (tableChecked_ || Instance.get() != this) return;
  tableChecked_ = true;
  const std::string prefix = settingsSource.empty() ? "" : settingsSource + ": ";
  for (const auto& line : CheckPlacementTable(adPlaceholdersList)) ReportSettingsProblem(prefix + line);
}

AdPlaceholder* AdsManager::Row(int sceneIndex) {
  CheckTableOnce();
  if (sceneIndex >= 0 && sceneIndex < static_cast<int>(adPlaceholdersList.size()))
    return &adPlaceholdersList[static_cast<std::size_t>(sceneIndex)];
  // Rows 0-8 that are missing were reported with the table; anything else is a bad binding.
  if ((sceneIndex < 0 || sceneIndex >= kPlacementCount) && reportedMissing_.insert(sceneIndex).second)
    Debug::LogError("ad request for placement " + std::to_string(sceneIndex) + ", which is not a placement; ignored");
  return nullptr;
}

// --- interstitials --------------------------------------------------------------------------

void AdsManager::ShowInterstitial(int sceneIndex) {
  AdPlaceholder* row = Row(sceneIndex);
  if (!row || row->interstitialAds.empty()) return;
  // The cursor moves after the call because CallInterstitialAd reads it: with three networks,
  // successive requests use entries 0, 1, 2, then 0 again.
  CallInterstitialAd(sceneIndex, false);
  // The cursor walks on whatever the call did.
  if (++row->interstitialAdCallIndex >= static_cast<int>(row->interstitialAds.size())) row->interstitialAdCallIndex = 0;
}

void AdsManager::CallInterstitialAd(int sceneIndex, bool isFailCall) {
  AdPlaceholder* row = Row(sceneIndex);
  if (!row) return;
  // A fail call takes the fallback and leaves the cursor out of it, so a fallback attempt does not
  // use up a turn in the rotation.
  InterstitialAdNetwork network = row->interstitialFailAd;
  if (!isFailCall) {
    const auto cursor = static_cast<std::size_t>(row->interstitialAdCallIndex);
    if (cursor >= row->interstitialAds.size()) return;
    network = row->interstitialAds[cursor];
  }
  InterstitialCallByEnumIndex(network, sceneIndex);
}

void AdsManager::InterstitialCallByEnumIndex(InterstitialAdNetwork adIndex, int sceneIndex) {
  switch (adIndex) {
    case InterstitialAdNetwork::Admob: ShowAdmobInterstitial(sceneIndex); break;
    case InterstitialAdNetwork::Ironsource: ShowIronsourceInterstitial(sceneIndex); break;
    case InterstitialAdNetwork::Orvane: ShowOrvaneAd(sceneIndex); break;
    case InterstitialAdNetwork::Applovin: ShowApplovinAd(sceneIndex); break;
    // None ends the request here: nothing shows and the guard is not set.
    default: break;
  }
}

// --- rewarded videos ------------------------------------------------------------------------

bool AdsManager::ShowRewardedVideo(int sceneIndex) {
  AdPlaceholder* row = Row(sceneIndex);
  if (!row || row->rewardedAds.empty()) return false;
  const bool shown = CallRewardedAd(sceneIndex, false);
  if (++row->rewardedAdCallIndex >= static_cast<int>(row->rewardedAds.size())) row->rewardedAdCallIndex = 0;
  return shown;
}

bool AdsManager::ShowRewardedVideo(int sceneIndex, RewardRequest reward) {
  // Held for the length of this call, so whichever adapter starts a video, chosen or fallback,
  // copies it in BindShownVideo. Clearing it afterwards keeps a later request without a reward
  // from inheriting it.
  pendingReward_ = reward;
  const bool shown = ShowRewardedVideo(sceneIndex);
  pendingReward_ = {};
  return shown;
}

bool AdsManager::CallRewardedAd(int sceneIndex, bool isFailCall) {
  AdPlaceholder* row = Row(sceneIndex);
  if (!row) return false;
  RewardedAdNetwork network = row->rewardedFailAd;
  if (!isFailCall) {
    const auto cursor = static_cast<std::size_t>(row->rewardedAdCallIndex);
    // Covers a row whose list is empty, where even cursor 0 has nothing to read.
    if (cursor >= row->rewardedAds.size()) return false;
    network = row->rewardedAds[cursor];
  }
  return RewardedCallByEnumIndex(network, sceneIndex);
}

bool AdsManager::RewardedCallByEnumIndex(RewardedAdNetwork adIndex, int sceneIndex) {
  switch (adIndex) {
    case RewardedAdNetwork::Admob: return ShowRewardedAdmob(sceneIndex);
    case RewardedAdNetwork::Orvane: return ShowAdRewardedOrvane(sceneIndex);
    case RewardedAdNetwork::Ironsource: return ShowRewardedAdIronsource(sceneIndex);
    default: return false;  // Applovin serves no rewarded videos
  }
}

void AdsManager::BindShownVideo(engine::ads::Network network) { shownVideos_.push_back({network, pendingReward_}); }

void AdsManager::RewardedAdCompletedCallback() {
  if (shownVideos_.empty()) {
    NoteReward();  // no video on record: nothing to grant
    return;
  }
  // The front entry is the oldest video of any network, so the overload's search by network stops
  // at that same entry.
  RewardedAdCompletedCallback(shownVideos_.front().network);
}

void AdsManager::NoteReward() {
  Debug::Log("Reward Given");
  if (auto* debugText = engine::GameObject::Find("DebugText"))
    if (auto* label = debugText->GetComponentInChildren<engine::Text>()) label->text = "Reward Given";
}

void AdsManager::RewardedAdCompletedCallback(engine::ads::Network network) {
  NoteReward();
  // One network plays one video at a time and reports its events in order, so the event belongs
  // to that network's oldest video on record; it grants what that request promised, once,
  // however many reward events the video sends.
  for (auto& video : shownVideos_) {
    if (video.network != network) continue;
    // Returns instead of moving on: with two AdMob videos on record, a repeated reward event for
    // the first must not grant the second one's reward early.
    if (video.granted) return;
    video.granted = true;
    // The video is marked and its reward copied before delivery, so a nested reward event cannot
    // grant it twice and Deliver does not depend on the queue entry staying in place.
    const RewardRequest reward = video.reward;
    RewardGrants::Deliver(reward);
    return;
  }
}

void AdsManager::RewardedVideoEnded(engine::ads::Network network) {
  for (auto it = shownVideos_.begin(); it != shownVideos_.end(); ++it)
    if (it->network == network) {
      // Removes the network's oldest video whether or not it was granted, leaving the next one to
      // receive later events. The loop has to end here, since erasing invalidates the iterator.
      shownVideos_.erase(it);
      return;
    }
}

// --- banners --------------------------------------------------------------------------------

void AdsManager::ShowBanner(int sceneIndex) {
  if (AdPlaceholder* row = Row(sceneIndex)) BannerCallByEnumIndex(row->bannerAd);
}

void AdsManager::ShowBigBanner(int sceneIndex) {
  if (AdPlaceholder* row = Row(sceneIndex)) BigBannerCallByEnumIndex(row->bigBannerAd);
}

void AdsManager::HideBanner() { HideAdmobBanner(); }
void AdsManager::HideBigBanner() { HideAdmobBigBanner(); }

void AdsManager::BannerCallByEnumIndex(BannerAdNetwork adIndex) {
  if (adIndex == BannerAdNetwork::Admob) ShowAdmobBanner();
}

void AdsManager::BigBannerCallByEnumIndex(BigBannerAdNetwork adIndex) {
  if (adIndex == BigBannerAdNetwork::Admob) ShowAdmobBigBanner();
}

// --- the failure guard ----------------------------------------------------------------------

void AdsManager::ArmFailGuard() {
  // Set at once, before the coroutine starts, because the caller tries the fallback straight after
  // this returns.
  adfail = true;
  StartCoroutine(waitToCallFail());
}

engine::Routine AdsManager::waitToCallFail() {
  co_await engine::WaitForSeconds(0.5f);  // game time: held while the time scale is 0
  adfail = false;
}

// --- start-up -------------------------------------------------------------------------------

void AdsManager::Initialize(bool usercon) {
  // Stored first so that whatever the calls below start can already read the new answer.
  userConsent = usercon;
  Debug::Log(std::string("FromAds") + (usercon ? "True" : "False"));
  InitializeOrvaneAd();
  ApplovinInit();
  IronSourceInit();
  IronsourceRewardedEventsRegister();
  StartCoroutine(LoadIronSouce(5));
  // A later call, such as a changed consent, repeats the steps above but keeps the existing AdMob
  // objects and event subscriptions.
  if (initializedOnce_) return;
  // Once consent is known for the first time: the AdMob rewarded-video object with its events,
  // and the banner views, so that banner placements can serve.
  initializedOnce_ = true;
  // Has to run before a rewarded video can be requested or shown through AdMob, as it sets the
  // pointer both paths test. None of these three calls loads an ad.
  RewardedEvents();
  RequestBanner();
  RequestBigBanner();
}

void AdsManager::InitializeAdmob() {}

}  // namespace game
