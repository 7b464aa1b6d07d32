/*
 * Each time the object is enabled, a coroutine waits on the unscaled clock and then deactivates
 * it.
 */
#include "game/level/notice_timeout.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void NoticeTimeout::OnEnable() { StartCoroutine(HideLater()); }

engine::Routine NoticeTimeout::HideLater() {
  co_await engine::WaitForSecondsRealtime(seconds);
  gameObject().SetActive(false);
}

}  // namespace game
