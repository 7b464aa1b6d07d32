/*
 * Starts a coroutine on each activation; `destroy` is read only after the wait, so a change made
 * meanwhile still counts.
 */
#include "game/effects/disable_me.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void DisableMe::OnEnable() { StartCoroutine(RemoveLater()); }

engine::Routine DisableMe::RemoveLater() {
  co_await engine::WaitForSeconds(time);
  if (destroy)
    engine::Destroy(&gameObject());
  else
    gameObject().SetActive(false);
}

}  // namespace game
