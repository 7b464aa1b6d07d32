/*
 * Start picks one of three ways to bring the menu up: two flags of MMController show a panel at
 * once, and otherwise the coroutine st does it after its waits and fades. DirectLs_new is tested
 * first, so it wins when both flags are set. Each way ends in RestoreMenu, which does nothing
 * without a menu controller and starts the menu's ad only when st calls it.
 */
#include "game/startup/loading.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/effects/play_ui_anim.hpp"
#include "game/menu/mm_controller.hpp"

namespace game {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The menu controller to hand over to; nullptr when the scene has none.
MMController* Menu() { return MMController::MMC.get(); }

void RestoreMenu(bool withMenuAd) {
  MMController* menu = Menu();
  if (!menu) return;
  menu->Start_MainMenu();
  // The ad routine is started on the menu controller: started on this component, it would stop as
  // soon as st switches this object off.
  if (withMenuAd) menu->StartCoroutine(menu->MainMenuAd());
}

}  // namespace

void loading::Start() {
  MMController* menu = Menu();
  if (MMController::DirectLs_new) {
    SetShown(disclaimer, false);
    HideSplashBackground();
    RestoreMenu(false);
    if (menu) {
      SetShown(menu->MMPanel, false);
      SetShown(menu->CarSelectPanel, true);
    }
    MMController::DirectLs_new = false;
  } else if (MMController::DirectLS) {
    SetShown(disclaimer, false);
    HideSplashBackground();
    RestoreMenu(false);
    if (menu) SetShown(menu->MMPanel, true);
    MMController::DirectLS = false;
  } else {
    StartCoroutine(st());
  }
  PlayFade();
}

void loading::PlayFade() {
  if (!fadePanel) return;
  if (auto* anim = fadePanel->GetComponent<PlayUIAnim>()) anim->PlayAnim();
}

void loading::HideSplashBackground() {
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
}

engine::Routine loading::st() {
  if (!MMController::isSecondLoad) {
    co_await engine::WaitForSeconds(3);
    PlayFade();
    co_await engine::WaitForSeconds(2);
    if (MMController* menu = Menu()) SetShown(menu->MMPanel, true);
    SetShown(Mainmenu, true);
    MMController::isSecondLoad = true;
    RestoreMenu(true);
    PlayFade();
    // This stays the last step, because switching the object off also stops its coroutines.
    gameObject().SetActive(false);
    co_return;
  }
  co_await engine::NextFrame();
  // Only the text child is hidden here; the disclaimer object itself stays up until the 1 s wait
  // is over.
  if (disclaimer)
    if (auto* text = disclaimer->transform.Find("Text")) text->gameObject().SetActive(false);
  PlayFade();
  co_await engine::WaitForSeconds(1);
  SetShown(disclaimer, false);
  HideSplashBackground();
  PlayFade();
  if (MMController* menu = Menu()) SetShown(menu->MMPanel, true);
  SetShown(Mainmenu, true);
  RestoreMenu(true);
  if (MMController* menu = Menu()) PlayEntranceAnimations(menu->MMItems, *menu);
  gameObject().SetActive(false);
}

}  // namespace game
