#include "game/effects/play_ui_anim.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/panel_tween.hpp"

namespace game {

void PlayUIAnim::PlayAnim() {
  if (auto* tween = GetComponent<engine::PanelTween>()) tween->Toggle();
}

void PlayUIAnim::PlayAnimAfterDelay() {
  // An entry that is not on screen cannot hold a timed call; it plays at once instead.
  if (delay <= 0.0f || !gameObject().activeInHierarchy()) {
    PlayAnim();
    return;
  }
  Invoke([this] { PlayAnim(); }, delay);
}

void PlayEntranceAnimations(const std::vector<engine::Handle<engine::GameObject>>& items) {
  for (const auto& item : items)
    if (item)
      if (auto* anim = item->GetComponent<PlayUIAnim>()) anim->PlayAnimAfterDelay();
}

}  // namespace game
