/*
 * Serves the Orvane calls from two self-reloading slots, one per placement, kept in the running
 * engine's SDK state. Initialize must come first, since it creates both slots and starts their
 * first loads. Placement then maps an id to its slot for the readiness checks and both forms of
 * Show. Results return through the networks' posted work, not from inside Show.
 */
#include "engine/ads_sdk/orvane.hpp"

#include "engine/ads_sdk/ad_slot.hpp"
#include "engine/ads_sdk/sdk_state.hpp"
#include "engine/ads_sdk/simulated_networks.hpp"

namespace engine::ads::orvane {

using detail::AdSlot;
using detail::OrvaneState;

namespace {
constexpr const char* kRewardedPlacement = "rewardedVideo";

SimulatedNetworks* Net() { return SimulatedNetworks::Get(); }

OrvaneState* State() {
  auto* net = Net();
  return net ? &net->sdk().orvane : nullptr;
}

std::shared_ptr<AdSlot> Stock(SimulatedNetworks& net, AdKind kind, const std::string& placement) {
  auto slot = net.NewSlot(Network::Orvane, kind);
  // Set once here; from then on the networks reload the slot after each show and retry after each
  // failed load, so no other code here calls Load.
  slot->autoReload = true;
  net.Load(*slot, {{"placement", placement}});
  return slot;
}

// The placement's slot, or nullptr for a placement the game has none of.
AdSlot* Placement(const std::string& placementId) {
  auto* s = State();
  // The slots exist only after Initialize, so callers get nullptr until then and treat it like a
  // placement with no ad.
  if (!s || !s->initialised) return nullptr;
  if (placementId.empty()) return s->placementDefault.get();
  if (placementId == kRewardedPlacement) return s->placementRewarded.get();
  return nullptr;
}
}  // namespace

bool Advertisement::isInitialized() {
  auto* s = State();
  return s && s->initialised;
}

void Advertisement::Initialize(const std::string& gameId, bool testMode) {
  auto* net = Net();
  auto* s = State();
  // An empty id leaves the network unstarted, so a later call can still start it. Once started,
  // further calls are ignored, including a different testMode.
  if (!s || gameId.empty() || s->initialised) return;
  s->initialised = true;
  s->testMode = testMode;
  s->placementDefault = Stock(*net, AdKind::Interstitial, "default");
  s->placementRewarded = Stock(*net, AdKind::Rewarded, kRewardedPlacement);
}

bool Advertisement::IsReady() { return IsReady(""); }

bool Advertisement::IsReady(const std::string& placementId) {
  auto* slot = Placement(placementId);
  return slot && slot->ready();
}

void Advertisement::Show() {
  auto* slot = Placement("");
  if (slot) Net()->Present(*slot, [](RewardedOutcome) {});
}

void Advertisement::Show(const std::string& placementId, const ShowOptions& options) {
  auto* net = Net();
  if (!net) return;
  // Copied because the result arrives after this function has returned, when the caller's
  // `options` may be gone.
  auto callback = options.resultCallback;
  auto report = [callback](RewardedOutcome outcome) {
    if (!callback) return;
    switch (outcome) {
      case RewardedOutcome::Failed: callback(ShowResult::Failed); break;
      case RewardedOutcome::Skipped: callback(ShowResult::Skipped); break;
      case RewardedOutcome::Finished: callback(ShowResult::Finished); break;
    }
  };
  auto* slot = Placement(placementId);
  // Present returning false means it will never call `report`, so the failure is posted here
  // instead. Either way the callback gets one result, and never during this call.
  if (!slot || !net->Present(*slot, report)) net->Post([report] { report(RewardedOutcome::Failed); });
}

}  // namespace engine::ads::orvane
