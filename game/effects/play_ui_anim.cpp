/*
 * Opens a set of items after their separate delays and closes them together, through the toggling
 * tween on each item. A toggle flips whatever state it finds, so both functions check the tween
 * first; otherwise a repeated call would reverse an item.
 */
#include "game/effects/play_ui_anim.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/panel_tween.hpp"

namespace game {
namespace {

engine::PanelTween* TweenOf(const engine::Handle<engine::GameObject>& item) {
  return item ? item->GetComponent<engine::PanelTween>() : nullptr;
}

bool ClosedOrClosing(const engine::PanelTween& tween) { return tween.isClosed() || tween.isClosing(); }

}  // namespace

void PlayUIAnim::PlayAnim() {
  if (auto* tween = GetComponent<engine::PanelTween>()) tween->Toggle();
}

void PlayEntranceAnimations(const std::vector<engine::Handle<engine::GameObject>>& items, engine::Component& host) {
  for (const auto& item : items) {
    auto* anim = item ? item->GetComponent<PlayUIAnim>() : nullptr;
    if (!anim) continue;
    // Holds a handle and tests it again when run, since the item may be gone once the delay is
    // over.
    auto play = [anim = engine::Handle<PlayUIAnim>(anim)] {
      if (!anim) return;
      // Decided when the delay is over: an item opened meanwhile stays open.
      if (auto* tween = anim->GetComponent<engine::PanelTween>(); !tween || ClosedOrClosing(*tween)) anim->PlayAnim();
    };
    engine::Component* waiter = item->activeInHierarchy() ? static_cast<engine::Component*>(anim) : &host;
    // With no delay, or a waiter that is not active and enabled, the entrance plays at once
    // instead of being queued.
    if (anim->delay <= 0.0f || !waiter->isActiveAndEnabled())
      play();
    else
      waiter->Invoke(play, anim->delay);
  }
}

void CloseEntranceItems(const std::vector<engine::Handle<engine::GameObject>>& items) {
  for (const auto& item : items)
    if (auto* tween = TweenOf(item); tween && !ClosedOrClosing(*tween)) tween->Toggle();
}

}  // namespace game
