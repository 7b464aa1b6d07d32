#include "game/effects/play_tween.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/tween_position.hpp"
#include "engine/ui/tween_scale.hpp"

namespace game {

namespace {

// The settings a replayed tween keeps from the one it replaces.
void CopyTiming(const engine::Tweener& from, engine::Tweener& to) {
  to.duration = from.duration;
  to.delay = from.delay;
  to.curve = from.curve;
  to.style = from.style;
  to.ignoreTimeScale = from.ignoreTimeScale;
  to.onFinished = from.onFinished;
}

// Stops the old tween at once (removal waits for the end of the frame) and removes it.
void Retire(engine::Tweener& old) {
  old.SetEnabled(false);
  engine::Destroy(&old);
}

}  // namespace

void PlayTween::OnEnable() {
  ReplayPosition();
  ReplayScale();
}

void PlayTween::ReplayPosition() {
  auto* old = GetComponent<engine::TweenPosition>();
  if (!old) return;
  // The jump back to the start is hidden from view.
  auto* image = GetComponent<engine::Image>();
  if (image) image->SetEnabled(false);
  // Placed in the tween's own space: a local tween's start is not a world position.
  old->SetValue(old->from);
  if (image) image->SetEnabled(true);

  auto* fresh = gameObject().AddComponent<engine::TweenPosition>();
  fresh->SetEnabled(false);
  fresh->from = old->from;
  fresh->to = old->to;
  fresh->worldSpace = old->worldSpace;
  CopyTiming(*old, *fresh);
  Retire(*old);
  fresh->PlayForward();
}

void PlayTween::ReplayScale() {
  auto* old = GetComponent<engine::TweenScale>();
  if (!old) return;
  transform().SetLocalScale(old->from);
  auto* fresh = gameObject().AddComponent<engine::TweenScale>();
  fresh->SetEnabled(false);
  fresh->from = old->from;
  fresh->to = old->to;
  CopyTiming(*old, *fresh);
  Retire(*old);
  fresh->PlayForward();
}

}  // namespace game
