#pragma once
// Putting a simulated full-screen ad on screen, as an ad SDK does after a load.
#include <memory>

#include "engine/ads_sdk/ad_slot.hpp"
#include "engine/ads_sdk/simulated_networks.hpp"
#include "engine/core/engine.hpp"

namespace desktop_testing {

// Loads an ad of that network and kind and shows it at once; the slot must be kept alive while
// the ad shows. Returns nullptr when the network did not come up with the ad.
inline std::shared_ptr<engine::ads::detail::AdSlot> ShowAd(engine::Engine& engine, engine::ads::Network network,
                                                           engine::ads::AdKind kind, bool* ended = nullptr) {
  engine::ads::InstallSimulatedNetworks(engine, {});
  auto* networks = engine::ads::SimulatedNetworks::Get();
  auto slot = networks->NewSlot(network, kind);
  networks->Load(*slot, {});
  for (int i = 0; i < 120 && !slot->ready(); ++i) engine.Step(1.0 / 60);
  if (!slot->ready()) return nullptr;
  if (!networks->Present(*slot, [ended](engine::ads::RewardedOutcome) {
        if (ended) *ended = true;
      }))
    return nullptr;
  return slot;
}

}  // namespace desktop_testing
