#include "game/startup/exit.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/services/application.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/panel_tween.hpp"
#include "game/level/purchase_coins.hpp"
#include "game/level/ui_controller.hpp"
#include "game/menu/controls_panel.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/startup/consent_script.hpp"
#include "game/state/run_long.hpp"

namespace game {

void exit::Start() {
  // A duplicate is gone at the end of this frame; it must not answer the back key meanwhile.
  if (!ClaimRunLongInstance(instanc, gameObject(), gameObject())) duplicate_ = true;
}

namespace {

// The consent question is answered first: the back key must not open another question over it.
bool ConsentQuestionOpen() {
  auto* gate = engine::FindObjectOfType<ConsentScript>();
  return gate && gate->dialog && gate->dialog->activeInHierarchy();
}

// Esc while the Controls panel waits for a key only gives up the wait.
bool ChoosingAKey() {
  auto* controls = engine::FindObjectOfType<ControlsPanel>();
  return controls && controls->waiting();
}

// Esc in a panel the desktop adds over the menu goes back one step: from Controls to the
// settings, from the settings to the menu.
bool BackOutOfAPanel() {
  if (auto* controls = engine::FindObjectOfType<ControlsPanel>();
      controls && controls->gameObject().activeInHierarchy()) {
    controls->Close();
    return true;
  }
  MMController* menu = MMController::MMC.get();
  const auto* tween = menu && menu->SettingsPanel ? menu->SettingsPanel->GetComponent<engine::PanelTween>() : nullptr;
  if (!tween || !(tween->isOpen() || tween->isOpening())) return false;
  menu->Settings();
  return true;
}

bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// Esc on an offer or a store panel open over a level (or its outcome panel) answers it as its
// close control does, the topmost first, instead of asking to leave the game over it.
bool BackOutOfAnOffer() {
  if (auto* store = engine::FindObjectOfType<PurchaseCoins>()) {
    if (Shown(store->NotEnouhCoins)) {
      store->NotEnouhCoins->SetActive(false);
      return true;
    }
    if (Shown(store->RewardVideoPOpup)) {
      store->WatchVideo("hidePopup");
      return true;
    }
    if (Shown(store->RewardVideoPOpup_time)) {
      store->WatchVideo("hidePopup_time");
      return true;
    }
    if (Shown(store->increaseTime)) {
      store->IncreaseTimeAct(false);
      return true;
    }
  }
  if (auto* ui = engine::FindObjectOfType<UIController>(); ui && Shown(ui->RewardVideoPOpup)) {
    ui->WatchVideo("hidePopup");
    return true;
  }
  return false;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void exit::Update() {
  if (duplicate_) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !exitcall && !ConsentQuestionOpen() && !ChoosingAKey() &&
      !BackOutOfAPanel() && !BackOutOfAnOffer())
    Exit();
}

void exit::Exit() {
  if (exitcall) return;
  TogglePanel();
  SetShown(cover, true);
  exitcall = true;
  heldTimeScale_ = engine::Time::timeScale;
  engine::Time::timeScale = 0.0f;
  closepanel = false;
  StartCoroutine(ExitAd());
}

void exit::exitclose() {
  // A panel that was never opened is closed already: closing it must not open it.
  if (closepanel || !exitcall) return;
  exitcall = false;
  closepanel = true;
  TogglePanel();
  SetShown(cover, false);
  // Back to what was there: a paused level stays paused, a running one runs on.
  engine::Time::timeScale = heldTimeScale_;
}

void exit::Quit() { engine::Application::Quit(); }

void exit::TogglePanel() {
  if (!ExitPanel) return;
  if (auto* tween = ExitPanel->GetComponent<engine::PanelTween>()) tween->Toggle();
}

// The exit moment requests no ad.
engine::Routine exit::ExitAd() { co_await engine::NextFrame(); }

}  // namespace game
