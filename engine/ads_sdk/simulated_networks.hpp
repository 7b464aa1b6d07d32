#pragma once
// Stand-ins for the four ad networks behind the SDK operations (admob.hpp, ironsource.hpp,
// orvane.hpp, applovin.hpp). The game talks only to those operations; tests and the scenario
// harness set the networks up and read what was shown through this class.
//
// The networks start with nothing: an SDK holds an ad only after the game has started it and a
// load has run its `loadDelay` of real time. Whether a load fills is decided when it ends.
// Showing a full-screen ad records it, puts the engine in the background for `showDuration` real
// seconds (game time stands still), and then the ad's callbacks (closed, rewarded, result) arrive
// at the start of the next frame. Banners are recorded when they come on screen.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads_sdk/ad_types.hpp"
#include "engine/ads_sdk/network_settings.hpp"
#include "engine/core/engine_system.hpp"

namespace engine {
class Engine;
}

namespace engine::ads {

namespace detail {
struct AdSlot;
struct SdkState;
}  // namespace detail

class SimulatedNetworks : public EngineSystem {
 public:
  explicit SimulatedNetworks(Engine& engine, AllNetworkSettings settings = {});
  ~SimulatedNetworks() override;

  // The current engine's networks; nullptr when none are installed (every SDK call then finds
  // nothing ready and does nothing).
  static SimulatedNetworks* Get();

  // --- for tests and the harness ----------------------------------------------------------
  const std::vector<ShowRecord>& Shows() const { return shows_; }
  void ClearShows() { shows_.clear(); }
  // true: loads of that network that end from now on fill; false: they fail, and what the
  // network holds ready is withdrawn (it comes back by the game's next load, or on its own for
  // the networks that restock themselves).
  void SetFill(Network network, bool fill);
  NetworkSettings& settings(Network network);
  // A full-screen ad covers the game (the engine runs in the background meanwhile).
  bool AdShowing() const { return showing_ != nullptr; }
  // The full-screen ad on screen, for the front end that draws it.
  struct CurrentAd {
    Network network;
    AdKind kind;
    double remaining;  // real seconds until it ends on its own
  };
  std::optional<CurrentAd> CurrentShow() const;
  // The viewer closes the ad on screen (an interstitial's close control): it ends now, as if its
  // time had run out, except that a rewarded video closed before its end is Skipped (no reward).
  // False when no ad is showing.
  bool CloseCurrent();
  // The network has been started by the game (AdMob and AppLovin need no start: always true).
  bool Started(Network network) const;
  // What the AppLovin bridge sends; it reaches the receiver at the start of the next frame.
  void SendAppLovinEvent(const std::string& ev);

  // --- for the SDK operations -------------------------------------------------------------
  std::shared_ptr<detail::AdSlot> NewSlot(Network network, AdKind kind);
  void Load(detail::AdSlot& slot, std::map<std::string, std::string> extras);
  // Puts a ready full-screen ad on screen. `onEnd` gets the outcome when it is over (always
  // Finished for interstitials). False (and nothing happens) when it is not ready or another
  // ad is on screen.
  bool Present(detail::AdSlot& slot, std::function<void(RewardedOutcome)> onEnd);
  void RecordBanner(const detail::AdSlot& slot);
  // Runs `fn` on the main loop at the start of the next frame the game runs.
  void Post(std::function<void()> fn);
  detail::SdkState& sdk() { return *sdk_; }

  void BeforeUpdate() override;
  void BackgroundTick(double realSeconds) override;

 private:
  struct Showing;
  void FinishLoad(detail::AdSlot& slot);
  bool DrawFill(Network network);
  void EndShow();

  Engine& engine_;
  AllNetworkSettings settings_;
  std::unique_ptr<detail::SdkState> sdk_;
  std::vector<std::weak_ptr<detail::AdSlot>> slots_;
  std::vector<std::function<void()>> posted_;
  std::unique_ptr<Showing> showing_;
  std::vector<ShowRecord> shows_;
};

// Adds the simulated networks to the engine, set up from a JSON settings file (empty path: every
// network fills after a short delay). A bad file is reported in one line and the defaults apply.
// Installing again replaces the settings of the installed networks.
void InstallSimulatedNetworks(Engine& engine, const std::filesystem::path& settingsFile);

}  // namespace engine::ads
