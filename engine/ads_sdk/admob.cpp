/*
 * Puts AdMob-style ad objects on top of the current simulated networks, which are looked up again
 * on each use; without them loads and shows do nothing and nothing reports as loaded.
 * Interstitials and banners get a slot when constructed, while the rewarded video is one shared
 * object whose slot and events live in the networks' state. Loads go through LoadSlot, and their
 * results return through the slot's onLoadDone; shows of full-screen ads go through Present, which
 * reports an outcome to a callback.
 */
#include "engine/ads_sdk/admob.hpp"

#include "engine/ads_sdk/ad_slot.hpp"
#include "engine/ads_sdk/sdk_state.hpp"
#include "engine/ads_sdk/simulated_networks.hpp"

namespace engine::ads::admob {

using detail::AdSlot;

namespace {
SimulatedNetworks* Net() { return SimulatedNetworks::Get(); }

// Null if there are no networks at this moment. An interstitial or banner made then stays without
// a slot, even if networks appear later.
std::shared_ptr<AdSlot> NewSlot(AdKind kind) {
  auto* net = Net();
  return net ? net->NewSlot(Network::AdMob, kind) : nullptr;
}

void LoadSlot(AdSlot* slot, const AdRequest& request, const std::string& adUnitId) {
  auto* net = Net();
  if (!slot || !net) return;
  // Set afresh on each load, so an empty id spoils only that request and not the next one with a
  // real id.
  slot->forceNoFill = adUnitId.empty();
  net->Load(*slot, request.extras());
}

detail::AdmobState* State() {
  auto* net = Net();
  return net ? &net->sdk().admob : nullptr;
}
}  // namespace

// --- requests -------------------------------------------------------------------------------

AdRequest::Builder& AdRequest::Builder::AddExtra(const std::string& key, const std::string& value) {
  extras_[key] = value;
  return *this;
}

// The extras are copied, so the builder can be changed and used again without touching requests
// already built.
AdRequest AdRequest::Builder::Build() const {
  AdRequest request;
  request.extras_ = extras_;
  return request;
}

// --- interstitial ---------------------------------------------------------------------------

InterstitialAd::InterstitialAd(std::string adUnitId)
    : adUnitId_(std::move(adUnitId)), slot_(NewSlot(AdKind::Interstitial)) {}
InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::LoadAd(const AdRequest& request) { LoadSlot(slot_.get(), request, adUnitId_); }
// The slot is shared and may outlast its networks, so a ready slot alone is not enough.
bool InterstitialAd::IsLoaded() const { return slot_ && slot_->ready() && Net(); }

void InterstitialAd::Show() {
  if (auto* net = Net(); net && slot_) net->Present(*slot_, [](RewardedOutcome) {});
}

// --- banner ---------------------------------------------------------------------------------

struct BannerView::State {
  std::shared_ptr<AdSlot> slot;
  bool visible = false;
  bool recorded = false;  // the loaded ad has been recorded as on screen

  // Called both when a load ends and when the view is shown, so whichever comes last makes the
  // record. Hiding and showing the same ad again adds no second one.
  void MaybeRecord() {
    if (!visible || recorded || !slot || !slot->ready()) return;
    recorded = true;
    if (auto* net = Net()) net->RecordBanner(*slot);
  }
};

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position), state_(std::make_shared<State>()) {
  state_->slot = NewSlot(AdKind::Banner);
  if (!state_->slot) return;
  // State owns the slot and the slot owns this callback, so a strong pointer would form a cycle
  // that is never freed. A load that ends after the view is gone finds nothing to lock.
  std::weak_ptr<State> weak = state_;
  state_->slot->onLoadDone = [weak](bool) {
    if (auto s = weak.lock()) s->MaybeRecord();
  };
}
BannerView::~BannerView() = default;

void BannerView::LoadAd(const AdRequest& request) {
  // Cleared before the load, so that the new ad gets a record of its own.
  state_->recorded = false;
  LoadSlot(state_->slot.get(), request, adUnitId_);
}

void BannerView::Show() {
  state_->visible = true;
  state_->MaybeRecord();
}

void BannerView::Hide() { state_->visible = false; }
bool BannerView::visible() const { return state_->visible; }
bool BannerView::onScreen() const { return state_->visible && state_->slot && state_->slot->ready(); }

// --- rewarded video -------------------------------------------------------------------------

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
  static RewardBasedVideoAd instance;  // stateless: the run's state lives with its networks
  return instance;
}

namespace {
// The run's rewarded-video slot, made on first use; it reports its loads as the object's events.
AdSlot* RewardedSlot() {
  auto* state = State();
  if (!state) return nullptr;
  if (!state->rewarded) {
    state->rewarded = Net()->NewSlot(Network::AdMob, AdKind::Rewarded);
    // The plain pointer refers to the state that itself holds this slot. The callback is attached
    // once, when the slot is made, so repeated loads do not raise an event twice.
    state->rewarded->onLoadDone = [state](bool filled) {
      if (filled)
        state->loaded.Raise();
      else
        state->failedToLoad.Raise(std::string("No fill"));
    };
  }
  return state->rewarded.get();
}
}  // namespace

bool RewardBasedVideoAd::IsLoaded() const {
  auto* slot = RewardedSlot();
  return slot && slot->ready();
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
  LoadSlot(RewardedSlot(), request, adUnitId);
}

void RewardBasedVideoAd::Show() {
  auto* net = Net();
  auto* slot = RewardedSlot();
  if (!net || !slot) return;
  auto* state = State();
  // Read before the show and captured by value, so later changes to the settings do not alter the
  // reward of a show under way.
  const int rewardEvents = net->settings(Network::AdMob).rewardEvents;
  const Reward reward{net->settings(Network::AdMob).rewardType, net->settings(Network::AdMob).rewardAmount};
  // Every event of the show arrives once it is over, in the order the SDK sends them.
  net->Present(*slot, [state, rewardEvents, reward](RewardedOutcome outcome) {
    // A failed show raises only closed. A finished one with rewardEvents = 2 raises opening,
    // started, rewarded twice, then closed; any other outcome leaves out the rewards.
    if (outcome != RewardedOutcome::Failed) {
      state->opening.Raise();
      state->started.Raise();
    }
    if (outcome == RewardedOutcome::Finished)
      for (int i = 0; i < rewardEvents; ++i) state->rewardedEvent.Raise(reward);
    state->closed.Raise();
  });
}

// Handlers are stored with the current networks, not in this object: one added while there are
// none is dropped, and new networks need their own subscriptions. The same holds for the other
// events below.
void RewardBasedVideoAd::OnAdLoaded(std::function<void()> h) {
  if (auto* s = State()) s->loaded.Subscribe(std::move(h));
}
void RewardBasedVideoAd::OnAdFailedToLoad(std::function<void(const std::string&)> h) {
  if (auto* s = State()) s->failedToLoad.Subscribe(std::move(h));
}
void RewardBasedVideoAd::OnAdOpening(std::function<void()> h) {
  if (auto* s = State()) s->opening.Subscribe(std::move(h));
}
void RewardBasedVideoAd::OnAdStarted(std::function<void()> h) {
  if (auto* s = State()) s->started.Subscribe(std::move(h));
}
void RewardBasedVideoAd::OnAdRewarded(std::function<void(const Reward&)> h) {
  if (auto* s = State()) s->rewardedEvent.Subscribe(std::move(h));
}
void RewardBasedVideoAd::OnAdClosed(std::function<void()> h) {
  if (auto* s = State()) s->closed.Subscribe(std::move(h));
}
void RewardBasedVideoAd::OnAdLeavingApplication(std::function<void()> h) {
  if (auto* s = State()) s->leftApplication.Subscribe(std::move(h));
}

}  // namespace engine::ads::admob
