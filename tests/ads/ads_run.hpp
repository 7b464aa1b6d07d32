#pragma once
// A fresh program run with the game's start scene (ad manager, consent gate) on simulated
// networks that each test sets up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
#include "game/install.hpp"
#include "game/scenes/start_scene.hpp"
#include "game/startup/consent_script.hpp"
#include "tests/support/fresh_run.hpp"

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

class AdsRun : public testing_support::FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    Boot();
  }

  // Starts the program again on the same data directory, as a player reopening the game.
  void Restart() {
    StartRun();
    Boot();
  }

  // A fresh installation: the data directory emptied, then a first start.
  void FreshInstall() {
    EndRun();
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    StartRun();
    Boot();
  }

  // Stores values while the game is closed, then starts it.
  void StoreThenRestart(const std::vector<std::pair<std::string, int>>& values) {
    StartRun();  // a run without the game, so no quit handler touches the values
    engine::SettingsStore::Install(engine());
    for (const auto& [key, value] : values) engine::SettingsStore::SetInt(key, value);
    Restart();
  }

  void Boot() {
    engine::SettingsStore::Install(engine());
    engine::Application::Install(engine());
    engine::ads::InstallSimulatedNetworks(engine(), adsFile);
    game::InstallGame(engine(), {buildSettingsFile});
    engine().LoadSceneNow(game::kStartSceneName);
    Frames(1);  // Start runs: the consent gate decides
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

  bool Click(const std::string& control) {
    auto* object = engine::GameObject::Find(control);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->Click();
  }

  // Plays out a full-screen ad (if one is up) and the frame its callbacks arrive in.
  void FinishAd() {
    for (int i = 0; i < 6000 && net().AdShowing(); ++i) Frames(1);
    Frames(1);
  }

  static int LogCount(const std::string& line) {
    const auto& lines = engine::Debug::Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  static bool Logged(const std::string& line) { return LogCount(line) > 0; }

  std::vector<std::pair<Network, AdKind>> Shown() {
    std::vector<std::pair<Network, AdKind>> out;
    for (const auto& s : net().Shows()) out.emplace_back(s.network, s.kind);
    return out;
  }

  std::filesystem::path adsFile;           // set before Boot for a settings file
  std::filesystem::path buildSettingsFile;  // empty: the shipped file
};

}  // namespace ads_test
