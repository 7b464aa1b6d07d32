/*
 * Turns static IronSource calls into work on two ad slots and a set of events held in the running
 * engine's SDK state. Networks must be installed before any call here, subscriptions included,
 * because without them the call does nothing. Init creates the slots, so loads, shows and
 * readiness checks test `initialised` first, while consent, user id and handlers can be set
 * earlier. Interstitials load on request; the rewarded slot reloads itself and announces each
 * filled load through availabilityChanged.
 */
#include "engine/ads_sdk/ironsource.hpp"

#include "engine/ads_sdk/ad_slot.hpp"
#include "engine/ads_sdk/sdk_state.hpp"
#include "engine/ads_sdk/simulated_networks.hpp"

namespace engine::ads::ironsource {

using detail::AdSlot;
using detail::IronSourceState;

namespace {
SimulatedNetworks* Net() { return SimulatedNetworks::Get(); }

IronSourceState* State() {
  auto* net = Net();
  return net ? &net->sdk().ironSource : nullptr;
}

std::map<std::string, std::string> Extras(const IronSourceState& s) {
  return {{"consent", s.consent ? "true" : "false"}};
}

// The slot reloads itself, so this runs once, from Init. The load callback may hold `s` by
// reference because the state owns the slot that holds the callback. A load that fails raises
// nothing, so listeners hear only of a video becoming available.
void StartRewardedStock(SimulatedNetworks& net, IronSourceState& s) {
  s.rewarded = net.NewSlot(Network::IronSource, AdKind::Rewarded);
  s.rewarded->autoReload = true;
  s.rewarded->onLoadDone = [&s](bool filled) {
    if (filled) s.availabilityChanged.Raise(true);
  };
  net.Load(*s.rewarded, Extras(s));
}
}  // namespace

std::string Placement::ToString() const {
  return placementName + " : " + rewardName + " : " + std::to_string(rewardAmount);
}

void IronSource::SetConsent(bool consent) {
  if (auto* s = State()) s->consent = consent;
}

void IronSource::SetUserId(const std::string& userId) {
  if (auto* s = State()) s->userId = userId;
}

void IronSource::Init(const std::string& appKey) {
  auto* net = Net();
  auto* s = State();
  // A call with an empty key leaves `initialised` false, so a later call with a real key still
  // starts the network. A repeated call must stop here, or it would replace both slots and lose
  // the ads they hold.
  if (!s || appKey.empty() || s->initialised) return;
  s->initialised = true;
  s->interstitial = net->NewSlot(Network::IronSource, AdKind::Interstitial);
  StartRewardedStock(*net, *s);
}

bool IronSource::initialised() {
  auto* s = State();
  return s && s->initialised;
}

void IronSource::LoadInterstitial() {
  auto* s = State();
  if (!s || !s->initialised) return;
  const auto state = s->interstitial->state;
  // Loading again would put a ready ad back to Loading, or restart the delay of a load in
  // progress. A slot that is new, failed or already shown goes on to load.
  if (state == AdSlot::State::Ready || state == AdSlot::State::Loading) return;  // one at a time
  Net()->Load(*s->interstitial, Extras(*s));
}

bool IronSource::IsInterstitialReady() {
  auto* s = State();
  return s && s->initialised && s->interstitial->ready();
}

void IronSource::ShowInterstitial() {
  auto* s = State();
  if (!s || !s->initialised) return;
  // Present records the slot's extras, and those date from the load. Refreshing them makes the
  // record carry the consent in force at the time of the show.
  s->interstitial->extras = Extras(*s);
  Net()->Present(*s->interstitial, [](RewardedOutcome) {});
}

bool IronSource::IsRewardedVideoAvailable() {
  auto* s = State();
  return s && s->initialised && s->rewarded->ready();
}

void IronSource::ShowRewardedVideo() {
  auto* net = Net();
  auto* s = State();
  if (!s || !s->initialised) return;
  if (!s->rewarded->ready()) {
    // Posted rather than raised here, so the handlers run at the start of a later frame and not
    // inside the caller's own call.
    net->Post([s] { s->showFailed.Raise(Error{509, "No ads to show"}); });
    return;
  }
  s->rewarded->extras = Extras(*s);
  // Read when the show starts, so a settings change while the video plays does not alter how many
  // rewards it sends.
  const int rewardEvents = net->settings(Network::IronSource).rewardEvents;
  // This runs once the video is over, so even opened and started arrive then, all in one burst.
  // With rewardEvents at 2, a finished video gives opened, started, availability false, ended,
  // rewarded twice, closed; a skipped one leaves out ended and the rewards. BeforeUpdate runs
  // posted work before it completes loads, so within a frame this availability false precedes the
  // true raised by the reload.
  net->Present(*s->rewarded, [s, rewardEvents](RewardedOutcome outcome) {
    if (outcome == RewardedOutcome::Failed) {
      s->showFailed.Raise(Error{520, "Video failed to play"});
      return;
    }
    s->opened.Raise();
    s->started.Raise();
    s->availabilityChanged.Raise(false);
    if (outcome == RewardedOutcome::Finished) {
      s->ended.Raise();
      for (int i = 0; i < rewardEvents; ++i) s->rewardedEvent.Raise(Placement{});
    }
    s->closed.Raise();
  });
}

void IronSourceEvents::OnRewardedVideoAdOpened(std::function<void()> h) {
  if (auto* s = State()) s->opened.Subscribe(std::move(h));
}
void IronSourceEvents::OnRewardedVideoAdClosed(std::function<void()> h) {
  if (auto* s = State()) s->closed.Subscribe(std::move(h));
}
void IronSourceEvents::OnRewardedVideoAvailabilityChanged(std::function<void(bool)> h) {
  if (auto* s = State()) s->availabilityChanged.Subscribe(std::move(h));
}
void IronSourceEvents::OnRewardedVideoAdStarted(std::function<void()> h) {
  if (auto* s = State()) s->started.Subscribe(std::move(h));
}
void IronSourceEvents::OnRewardedVideoAdEnded(std::function<void()> h) {
  if (auto* s = State()) s->ended.Subscribe(std::move(h));
}
void IronSourceEvents::OnRewardedVideoAdRewarded(std::function<void(const Placement&)> h) {
  if (auto* s = State()) s->rewardedEvent.Subscribe(std::move(h));
}
void IronSourceEvents::OnRewardedVideoAdShowFailed(std::function<void(const Error&)> h) {
  if (auto* s = State()) s->showFailed.Subscribe(std::move(h));
}

}  // namespace engine::ads::ironsource
