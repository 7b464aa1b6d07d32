#pragma once
// A fresh program run of the game, for tests that open a level scene: the game's own levels, or a
// bare level "98" with the real interface and a manager but no vehicles.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/input.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/purchase_coins.hpp"
#include "game/level/ui_controller.hpp"
#include "game/prefabs/level_ui.hpp"
#include "game/prefabs/world.hpp"
#include "tests/support/game_run.hpp"

namespace level_test {

inline constexpr const char* kBareLevel = "98";  // a number no shipped level has

class LevelRun : public testing_support::GameRun {
 protected:
  // Every run has the bare level besides the game's own scenes.
  void GameStarted() override {
    engine().RegisterScene(kBareLevel, [](engine::Scene&) { BuildBareLevel(); });
  }

  // A level with the game's interface and store, a manager (clock 90 s, running) and the time-out
  // explosion, but no vehicles: enough for the clock, the outcome and the panels.
  static void BuildBareLevel() {
    engine::Time::timeScale = 0;
    auto* gm = engine::GameObject::Create("GameManagerPrefab")->AddComponent<game::GameManagerScript>();
    auto ui = game::prefabs::BuildLevelUi({"BARE", "A level without vehicles", std::nullopt, true}, gm);
    auto* tick = game::prefabs::TimerTick();
    gm->UIController = &ui.ui->gameObject();
    gm->timerText = ui.timerText;
    gm->ResetB = ui.resetButton;
    gm->timerTickSound = tick;
    ui.ui->TimerTick = tick;
    gm->Level_clockTime = 90;
    gm->allowTimer = true;
    gm->explode = true;
    gm->explosion = game::prefabs::Explosion({0, 0, 0});
  }

  // Opens a level scene and runs its first frame.
  void Open(const std::string& scene) {
    ASSERT_TRUE(engine().LoadSceneNow(scene));
    Frames(1);
  }

  static game::GameManagerScript& Manager() { return *engine::FindObjectOfType<game::GameManagerScript>(); }
  static game::UIController& Interface() { return *engine::FindObjectOfType<game::UIController>(); }
  static game::PurchaseCoins& Store() { return *engine::FindObjectOfType<game::PurchaseCoins>(); }

  static std::string TextOf(const std::string& name) {
    engine::GameObject* o = Named(name);
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text " + name + ">";
  }
  static bool Sent(int service, const std::string& name, const std::string& parameter = "",
                   const std::string& value = "") {
    for (const auto& e : engine::Analytics::Events())
      if (e.service == service && e.name == name && e.parameter == parameter && e.value == value) return true;
    return false;
  }
  static int Stored(const std::string& key, int missing = -999) { return engine::SettingsStore::GetInt(key, missing); }
  // Starts driving from the start panel.
  void StartPlay() {
    Click("StartLevel");
    Frames(1);
  }
};

}  // namespace level_test
