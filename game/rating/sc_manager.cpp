/*
 * Counts triggers in the stored progress and opens the prompt when a cycle of four is full. Both
 * answers follow the same path: lock the buttons, toggle the tween, then let a coroutine clear the
 * stored flag, wait and hide the root. Only the Rate answer goes on to the menu's store call.
 */
#include "game/rating/sc_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/panel_tween.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/state/progress.hpp"
#include "game/state/run_long.hpp"

namespace game {

void SC_Manager::Start() {
  // A copy that fails to claim the instance marks itself, so that RateUsPanelEvent ignores it and
  // the stored count is not advanced by two managers.
  if (!ClaimRunLongInstance(SC_Instance, *this, gameObject())) {
    duplicate_ = true;
    return;
  }
  ReadStored();
}

void SC_Manager::ReadStored() {
  ShowRateUs = progress::IsShowRateUs();
  LevelsUnlocked = progress::LevelsUnlockedForMenu();
  RPU_LevelsPlayed = progress::Read(keys::PlayedLevelsCount);
  // The counter cycles 0..3; a damaged save outside that range starts the cycle again instead of
  // climbing past 3 for good (and overflowing).
  if (RPU_LevelsPlayed < 0 || RPU_LevelsPlayed > 3) RPU_LevelsPlayed = 0;
}

void SC_Manager::RateUsPanelEvent() {
  if (duplicate_) return;
  // Read afresh on each trigger, so changes made to the stored progress since Start count.
  ReadStored();
  // From a stored 0, three triggers store 1, 2 and 3; the fourth finds 3, stores 0 and may open
  // the prompt. The cycle restarts even when the flag keeps the prompt closed.
  if (RPU_LevelsPlayed != 3) {
    RPU_LevelsPlayed += 1;
    progress::Write(keys::PlayedLevelsCount, RPU_LevelsPlayed);
    return;
  }
  RPU_LevelsPlayed = 0;
  progress::Write(keys::PlayedLevelsCount, 0);
  if (ShowRateUs && RPU_Root) {
    RPU_Root->SetActive(true);
    TogglePanel();
  }
}

void SC_Manager::RPU_NotNow() {
  // Locked before the closing tween starts, so a second press cannot toggle the panel open again
  // or start another wait.
  SetButtonsInteractable(false);
  TogglePanel();
  StartCoroutine(RPU_NotNowWait());
}

void SC_Manager::RPU_RateUS() {
  SetButtonsInteractable(false);
  TogglePanel();
  StartCoroutine(RPU_RateUsWait());
}

void SC_Manager::Rate() {
  if (auto* menu = engine::FindObjectOfType<MMController>()) menu->Rate();
}

void SC_Manager::SetButtonsInteractable(bool interactable) {
  for (const auto* object : {&RPU_RateButton, &RPU_NotNowButton})
    if (*object)
      if (auto* button = (*object)->GetComponent<engine::Button>()) button->interactable = interactable;
}

void SC_Manager::TogglePanel() {
  if (!RPU_Panel) return;
  if (auto* tween = RPU_Panel->GetComponent<engine::PanelTween>()) tween->Toggle();
}

engine::Routine SC_Manager::RPU_NotNowWait() {
  progress::SetShowRateUs(false);
  // The root stays active for this second to leave the tween time to close the panel. The buttons
  // are unlocked afterwards, ready for a later opening.
  co_await engine::WaitForSecondsRealtime(1);
  if (RPU_Root) RPU_Root->SetActive(false);
  SetButtonsInteractable(true);
}

engine::Routine SC_Manager::RPU_RateUsWait() {
  progress::SetShowRateUs(false);
  co_await engine::WaitForSecondsRealtime(1);
  if (RPU_Root) RPU_Root->SetActive(false);
  SetButtonsInteractable(true);
  Rate();
}

}  // namespace game
