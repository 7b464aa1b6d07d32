/*
 * Forwards the event only at exactly four unlocked levels, and does nothing without a manager
 * instance.
 */
#include "game/rating/pop_up_counter.hpp"

#include "game/rating/sc_manager.hpp"
#include "game/state/progress.hpp"

namespace game {

void PopUpCounter::OnEnable() {
  if (progress::LevelsUnlockedForMenu() != 4) return;
  if (SC_Manager::SC_Instance) SC_Manager::SC_Instance->RateUsPanelEvent();
}

}  // namespace game
