#include "game/startup/hint_starter.hpp"

#include "game/startup/hint_loading.hpp"

namespace game {

void HintStarter::OnEnable() {
  if (hints) StartCoroutine(Cycle());
}

engine::Routine HintStarter::Cycle() {
  // Ends with the overlay: switching the object off stops the routine.
  while (hints) co_await hints->ShowHints();
}

}  // namespace game
