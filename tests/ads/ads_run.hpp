#pragma once
// A fresh program run with the game's start scene (ad manager, consent gate) on simulated
// networks that each test sets up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads_sdk/simulated_networks.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/services/application.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/scenes/start_scene.hpp"
#include "game/startup/consent_script.hpp"
#include "tests/support/game_run.hpp"

namespace ads_test {

using engine::ads::AdKind;
using engine::ads::Network;
using P = game::AdPlaceholder;
using I = P::InterstitialAdNetwork;
using R = P::RewardedAdNetwork;

inline P InterstitialRow(std::vector<I> list, I fallback) {
  P row;
  row.interstitialAds = std::move(list);
  row.interstitialFailAd = fallback;
  return row;
}

inline P RewardedRow(std::vector<R> list, R fallback) {
  P row;
  row.rewardedAds = std::move(list);
  row.rewardedFailAd = fallback;
  return row;
}

class AdsRun : public testing_support::GameRun {
 protected:
  // Stores values while the game is closed, then starts it.
  void StoreThenRestart(const std::vector<std::pair<std::string, int>>& values) {
    StartRun();  // a run without the game, so no quit handler touches the values
    engine::SettingsStore::Install(engine());
    for (const auto& [key, value] : values) engine::SettingsStore::SetInt(key, value);
    Restart();
  }

  // Every run opens the start scene and runs its first frame, in which the consent gate decides.
  void GameStarted() override {
    engine().LoadSceneNow(game::kStartSceneName);
    Frames(1);
  }

  // Answers the consent question so that the networks start (and restarts into that state).
  void StartNetworksWithConsent(bool consent) {
    StoreThenRestart({{"showConsent", 1}, {"setConsent", consent ? 1 : 0}});
  }

  engine::ads::SimulatedNetworks& net() { return *engine::ads::SimulatedNetworks::Get(); }
  game::AdsManager& manager() { return *game::AdsManager::Instance; }

  // Replaces the placement table with rows placed at the given placements (others empty).
  void Table(const std::vector<std::pair<P::AdScene, P>>& rows) {
    manager().adPlaceholdersList.assign(game::kPlacementCount, P{});
    for (const auto& [scene, row] : rows) manager().adPlaceholdersList[static_cast<int>(scene)] = row;
  }
  P& Row(P::AdScene scene) { return manager().adPlaceholdersList[static_cast<int>(scene)]; }

  void SetFill(std::initializer_list<Network> networks, bool fill) {
    for (Network n : networks) net().SetFill(n, fill);
  }

  // Plays out a full-screen ad (if one is up) and the frame its callbacks arrive in.
  void FinishAd() {
    for (int i = 0; i < 6000 && net().AdShowing(); ++i) Frames(1);
    Frames(1);
  }

  std::vector<std::pair<Network, AdKind>> Shown() {
    std::vector<std::pair<Network, AdKind>> out;
    for (const auto& s : net().Shows()) out.emplace_back(s.network, s.kind);
    return out;
  }
};

}  // namespace ads_test
