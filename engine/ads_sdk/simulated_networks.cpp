/*
 * Simulates the ad networks with timed slots, one full-screen show at a time and a queue of posted
 * callbacks. SDK code creates a slot, Load sets its finish time, and BeforeUpdate completes it and
 * decides whether it filled. Present moves a ready slot on screen and puts the engine in the
 * background, where BackgroundTick counts the show down. EndShow brings the engine back and posts
 * the result, which a later BeforeUpdate delivers. The list of slots holds weak pointers, so a
 * slot lives only as long as the SDK object that owns it.
 */
#include "engine/ads_sdk/simulated_networks.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/ads_sdk/ad_slot.hpp"
#include "engine/ads_sdk/sdk_state.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/printable.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace engine::ads {

using detail::AdSlot;

namespace {
// A network that restocks itself does not hammer its servers after a failed load.
constexpr double kMinRetryDelay = 1.0;

double Now() { return Time::unscaledTime; }
}  // namespace

struct SimulatedNetworks::Showing {
  Network network;
  AdKind kind;
  double remaining;
  // Chosen when the show starts; CloseCurrent may still change it to Skipped.
  RewardedOutcome outcome;
  std::function<void(RewardedOutcome)> onEnd;
};

SimulatedNetworks::SimulatedNetworks(Engine& engine, AllNetworkSettings settings)
    : engine_(engine), settings_(settings), sdk_(std::make_unique<detail::SdkState>()) {}

SimulatedNetworks::~SimulatedNetworks() = default;

SimulatedNetworks* SimulatedNetworks::Get() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<SimulatedNetworks>() : nullptr;
}

NetworkSettings& SimulatedNetworks::settings(Network network) { return For(settings_, network); }

void SimulatedNetworks::SetFill(Network network, bool fill) {
  auto& s = settings(network);
  s.fill = fill ? NetworkSettings::Fill::Always : NetworkSettings::Fill::Never;
  if (fill) return;
  // Only ready slots need withdrawing. A slot still loading reads the new setting when its load
  // ends.
  for (auto& weak : slots_) {
    auto slot = weak.lock();
    if (!slot || slot->network != network || !slot->ready()) continue;
    slot->state = AdSlot::State::Failed;
    // The slot's old finish time has passed, so without a new one the next BeforeUpdate would
    // retry at once. A loadDelay of 0.5 gives a wait of 1 second, and a loadDelay of 3 gives 3.
    if (slot->autoReload) slot->doneAt = Now() + std::max(kMinRetryDelay, s.loadDelay);
  }
}

bool SimulatedNetworks::Started(Network network) const {
  switch (network) {
    case Network::IronSource: return sdk_->ironSource.initialised;
    case Network::Orvane: return sdk_->orvane.initialised;
    default: return true;
  }
}

void SimulatedNetworks::SendAppLovinEvent(const std::string& ev) {
  Post([this, ev] {
    // The receiver is looked up on delivery, so one set after the event was sent but before the
    // next frame still gets it.
    if (sdk_->applovinReceiver) sdk_->applovinReceiver(ev);
  });
}

std::shared_ptr<AdSlot> SimulatedNetworks::NewSlot(Network network, AdKind kind) {
  // Slots whose owners are gone are cleared out here, which keeps the list from growing as ad
  // objects come and go.
  std::erase_if(slots_, [](const std::weak_ptr<AdSlot>& w) { return w.expired(); });
  auto slot = std::make_shared<AdSlot>(network, kind);
  slots_.push_back(slot);
  return slot;
}

// Calling this during a load restarts the delay. `extras` is taken by value, so a caller may pass
// the slot's own extras, as Present does, without them being moved onto themselves.
void SimulatedNetworks::Load(AdSlot& slot, std::map<std::string, std::string> extras) {
  slot.state = AdSlot::State::Loading;
  slot.extras = std::move(extras);
  slot.doneAt = Now() + settings(slot.network).loadDelay;
}

bool SimulatedNetworks::DrawFill(Network network) {
  const auto& s = settings(network);
  switch (s.fill) {
    case NetworkSettings::Fill::Always: return true;
    case NetworkSettings::Fill::Never: return false;
    case NetworkSettings::Fill::Probability: return Random::value() < s.fillProbability;
  }
  return false;
}

void SimulatedNetworks::FinishLoad(AdSlot& slot) {
  const bool filled = !slot.forceNoFill && DrawFill(slot.network);
  // The state is set before onLoadDone runs, so a handler sees the result and may call Load
  // itself. Set afterwards, it would overwrite the Loading state of that new load.
  slot.state = filled ? AdSlot::State::Ready : AdSlot::State::Failed;
  if (!filled && slot.autoReload) slot.doneAt = Now() + std::max(kMinRetryDelay, settings(slot.network).loadDelay);
  if (slot.onLoadDone) slot.onLoadDone(filled);
}

bool SimulatedNetworks::Present(AdSlot& slot, std::function<void(RewardedOutcome)> onEnd) {
  // `onEnd` is dropped without being called when this returns false, so a caller that owes someone
  // a result must deliver it.
  if (!slot.ready() || showing_) return false;
  shows_.push_back({slot.network, slot.kind, slot.extras});
  slot.state = AdSlot::State::Shown;
  const auto& s = settings(slot.network);
  // The outcome is fixed now, so changing the settings during the show has no effect on it. The
  // rewardedOutcome setting applies to rewarded videos only.
  const RewardedOutcome outcome = slot.kind == AdKind::Rewarded ? s.rewardedOutcome : RewardedOutcome::Finished;
  // The replacement load starts with the show, not after it, and turns Shown into Loading. The
  // record above was taken first and does not depend on it.
  if (slot.autoReload) Load(slot, slot.extras);
  if (outcome == RewardedOutcome::Failed) {
    // A video that fails to play never covers the screen.
    Post([onEnd] { onEnd(RewardedOutcome::Failed); });
    // Still true, because the attempt has been recorded and `onEnd` will be called.
    return true;
  }
  showing_ = std::make_unique<Showing>(Showing{slot.network, slot.kind, s.showDuration, outcome, std::move(onEnd)});
  engine_.SetBackground(true);
  return true;
}

void SimulatedNetworks::RecordBanner(const AdSlot& slot) {
  shows_.push_back({slot.network, AdKind::Banner, slot.extras});
}

void SimulatedNetworks::Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void SimulatedNetworks::BeforeUpdate() {
  // The queue is emptied before its tasks run. A task may post another, which then waits for the
  // next frame instead of growing the list being walked.
  auto posted = std::move(posted_);
  posted_.clear();
  for (auto& fn : posted) fn();
  // Loads that end now; a handler may start new loads (and slots), which wait for a later frame.
  std::vector<std::shared_ptr<AdSlot>> due;
  for (auto& weak : slots_)
    if (auto slot = weak.lock()) {
      const bool retry = slot->state == AdSlot::State::Failed && slot->autoReload;
      // The small tolerance lets a load finish on the intended frame when summed frame times fall
      // just short of its finish time. A failed slot without autoReload is passed over until it is
      // loaded again.
      if ((slot->state == AdSlot::State::Loading || retry) && Now() >= slot->doneAt - 1e-9) due.push_back(slot);
    }
  // Run from a separate list because a load handler may create slots, which changes `slots_`. The
  // shared pointers also keep each slot alive if a handler releases its owner.
  for (auto& slot : due) FinishLoad(*slot);
}

void SimulatedNetworks::BackgroundTick(double realSeconds) {
  if (!showing_) return;
  showing_->remaining -= realSeconds;
  if (showing_->remaining <= 1e-9) EndShow();
}

std::optional<SimulatedNetworks::CurrentAd> SimulatedNetworks::CurrentShow() const {
  if (!showing_) return std::nullopt;
  // Clamped so that whoever draws the ad never gets a negative time.
  return CurrentAd{showing_->network, showing_->kind, std::max(0.0, showing_->remaining)};
}

bool SimulatedNetworks::CloseCurrent() {
  if (!showing_) return false;
  // A rewarded video earns its reward only by playing to the end.
  if (showing_->kind == AdKind::Rewarded && showing_->remaining > 1e-9) showing_->outcome = RewardedOutcome::Skipped;
  EndShow();
  return true;
}

void SimulatedNetworks::EndShow() {
  // Clearing `showing_` before the callback runs lets that callback present another ad.
  auto done = std::move(showing_);
  engine_.SetBackground(false);
  // The record becomes a shared pointer because std::function needs a callable that can be copied,
  // and a captured unique_ptr cannot be.
  Post([done = std::shared_ptr<Showing>(std::move(done))] { done->onEnd(done->outcome); });
}

void InstallSimulatedNetworks(Engine& engine, const std::filesystem::path& settingsFile) {
  AllNetworkSettings settings{};
  if (!settingsFile.empty()) {
    std::string error;
    // On failure `settings` keeps its defaults, so a bad file changes the simulation but does not
    // stop the networks from being installed.
    if (auto loaded = LoadNetworkSettings(settingsFile, error)) {
      settings = *loaded;
    } else {
      const std::string line = "ad network settings " + EscapeControls(settingsFile.string()) + ": " + error +
                               "; every network fills after 0.5 s instead";
      Debug::LogError(line);
      if (!engine.options().verbose) std::fprintf(stderr, "Error: %s\n", line.c_str());
    }
  }
  if (auto* installed = engine.GetSystem<SimulatedNetworks>()) {
    // Only the settings are replaced; slots, subscriptions, queued callbacks and recorded shows
    // stay. A load already running keeps its old finish time, but its fill is decided by the new
    // settings.
    for (Network n : kAllNetworks) installed->settings(n) = For(settings, n);
    return;
  }
  engine.AddSystem<SimulatedNetworks>(engine, settings);
}

}  // namespace engine::ads
