#pragma once
// Stand-ins for the four ad networks behind the SDK operations (admob.hpp, ironsource.hpp,
// orvane.hpp, applovin.hpp). The game talks only to those operations; tests and the scenario
// harness set the networks up and read what was shown through this class.
#include <filesystem>
#include <vector>

#include "engine/ads_sdk/ad_types.hpp"
#include "engine/core/engine_system.hpp"

namespace engine {
class Engine;
}

namespace engine::ads {

class SimulatedNetworks : public EngineSystem {
 public:
  // The current engine's networks; nullptr when none are installed (every SDK call then finds
  // nothing ready and does nothing).
  static SimulatedNetworks* Get();

  const std::vector<ShowRecord>& Shows() const { return shows_; }
  // true: later loads of that network fill; false: they fail, and what it holds ready is withdrawn.
  void SetFill(Network network, bool fill);
  // A full-screen ad covers the game (the engine runs in the background meanwhile).
  bool AdShowing() const { return false; }

 private:
  std::vector<ShowRecord> shows_;
};

// Adds the simulated networks to the engine, set up from a JSON settings file (empty path: every
// network fills after a short delay). A bad file is reported in one line and the defaults apply.
void InstallSimulatedNetworks(Engine& engine, const std::filesystem::path& settingsFile);

}  // namespace engine::ads
