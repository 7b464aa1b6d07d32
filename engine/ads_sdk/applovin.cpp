/*
 * Keeps the game's AppLovin receiver in the running engine's SDK state; with no networks
 * installed, the receiver is dropped.
 */
#include "engine/ads_sdk/applovin.hpp"

#include "engine/ads_sdk/sdk_state.hpp"
#include "engine/ads_sdk/simulated_networks.hpp"

namespace engine::ads::applovin {

void EventBridge::SetReceiver(std::function<void(const std::string&)> receiver) {
  if (auto* net = SimulatedNetworks::Get()) net->sdk().applovinReceiver = std::move(receiver);
}

}  // namespace engine::ads::applovin
