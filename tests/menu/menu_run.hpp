#pragma once
// A fresh program run of the game, for tests that open the menu scene or build pieces of it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/application.hpp"
#include "engine/services/input.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "game/scenes/menu_scene.hpp"
#include "tests/support/game_run.hpp"

namespace menu_test {

class MenuRun : public testing_support::GameRun {
 protected:
  // Opens the menu scene with the consent question already answered, and runs its first frame.
  void OpenMenu() {
    engine::SettingsStore::SetInt("showConsent", 1);
    ASSERT_TRUE(engine().LoadSceneNow(game::kMenuSceneName));
    Frames(1);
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
