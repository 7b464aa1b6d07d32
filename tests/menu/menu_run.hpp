#pragma once
// A fresh program run of the game with its services, for tests that open the menu scene or build
// pieces of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ads_sdk/simulated_networks.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/script/script_lookup.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/application.hpp"
#include "engine/services/input.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "game/install.hpp"
#include "game/scenes/menu_scene.hpp"
#include "tests/support/fresh_run.hpp"

namespace menu_test {

class MenuRun : public testing_support::FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    Boot();
  }

  // The services and the game, as a program start installs them.
  void Boot() {
    engine::SettingsStore::Install(engine());
    engine::Analytics::Install(engine());
    engine::Application::Install(engine());
    engine::Input::Install(engine());
    engine::ads::InstallSimulatedNetworks(engine(), {});
    game::InstallGame(engine(), {});
  }

  void Restart() {
    StartRun();
    Boot();
  }

  // A new program run on an emptied data directory: a fresh install.
  void FreshInstall() {
    EndRun();
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    StartRun();
    Boot();
  }

  // Opens the menu scene with the consent question already answered, and runs its first frame.
  void OpenMenu() {
    engine::SettingsStore::SetInt("showConsent", 1);
    ASSERT_TRUE(engine().LoadSceneNow(game::kMenuSceneName));
    Frames(1);
  }

  static engine::GameObject* Named(const std::string& name) { return engine::script::FindNamed(name); }
  static bool Active(const std::string& name) {
    engine::GameObject* o = Named(name);
    return o && o->activeInHierarchy();
  }
  // Clicks the control as the player would; fails the test when it would not take the click.
  static void Click(const std::string& name) {
    engine::GameObject* o = Named(name);
    ASSERT_NE(o, nullptr) << name;
    auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->Click()) << name << " did not take the click";
  }
  static bool Interactable(const std::string& name) {
    engine::GameObject* o = Named(name);
    return o && o->GetComponent<engine::Button>() && o->GetComponent<engine::Button>()->interactable;
  }
  static int Stored(const std::string& key, int missing = -1) { return engine::SettingsStore::GetInt(key, missing); }
  static void Store(const std::string& key, int value) { engine::SettingsStore::SetInt(key, value); }
  static bool HasCustomEvent(const std::string& name) {
    for (const auto& e : engine::Analytics::Events())
      if (e.service == 2 && e.name == name) return true;
    return false;
  }
};

}  // namespace menu_test
