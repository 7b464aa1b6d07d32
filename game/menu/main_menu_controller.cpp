/*
 * Restores normal time and reads the unlocked level count at start; after that its handlers click,
 * toggle the level-selection tweens or show the loading overlay, skipping whatever is not set.
 */
#include "game/menu/main_menu_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/ui/panel_tween.hpp"
#include "game/state/progress.hpp"

namespace game {

void MainMenuController::Start() {
  // The time scale is global, so one left at zero by a held level would freeze the menu too.
  engine::Time::timeScale = 1.0f;
  maxLevelsUnlocked = progress::LevelsUnlockedForMenu();
}

void MainMenuController::Sound() {
  if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

void MainMenuController::PlayButton() { Sound(); }
void MainMenuController::More() { Sound(); }
void MainMenuController::Rate() { Sound(); }

void MainMenuController::BackToMM() {
  Sound();
  LSAnimation();
}

void MainMenuController::LSAnimation() {
  for (const auto& entry : LSPanel)
    if (entry)
      if (auto* tween = entry->GetComponent<engine::PanelTween>()) tween->Toggle();
}

void MainMenuController::LoadLevel() {
  if (loading) loading->SetActive(true);
}

void MainMenuController::MMAnimation() {}

}  // namespace game
