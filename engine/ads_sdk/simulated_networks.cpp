#include "engine/ads_sdk/simulated_networks.hpp"

#include "engine/core/engine.hpp"

namespace engine::ads {

SimulatedNetworks* SimulatedNetworks::Get() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<SimulatedNetworks>() : nullptr;
}

void SimulatedNetworks::SetFill(Network, bool) {}

void InstallSimulatedNetworks(Engine& engine, const std::filesystem::path&) {
  if (!engine.GetSystem<SimulatedNetworks>()) engine.AddSystem<SimulatedNetworks>();
}

}  // namespace engine::ads
