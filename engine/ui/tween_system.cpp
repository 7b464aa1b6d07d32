/*
 * Keeps handles to the running tweens and advances them in one pass; a tween joins through Track
 * and leaves when Advance returns false or its handle goes empty.
 */
#include "engine/ui/tween_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

namespace engine {

void TweenDriven::Track() { TweenSystem::On(Engine::Current()).Track(*this); }

TweenSystem& TweenSystem::On(Engine& engine) {
  if (auto* s = engine.GetSystem<TweenSystem>()) return *s;
  return *engine.AddSystem<TweenSystem>();
}

void TweenSystem::Track(TweenDriven& tween) {
  // A second entry would advance the tween twice in one frame.
  for (const auto& h : tracked_)
    if (h.get() == &tween) return;
  tracked_.emplace_back(&tween);
}

void TweenSystem::AfterLateUpdate() {
  // A tween's callbacks may track more tweens; those start in the next frame.
  const std::size_t count = tracked_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copied, because Track may grow the vector during Advance.
    Handle<TweenDriven> h = tracked_[i];
    if (h && !h->Advance(Time::unscaledDeltaTime, Time::deltaTime)) tracked_[i] = nullptr;
  }
  std::erase_if(tracked_, [](const Handle<TweenDriven>& h) { return !h; });
}

}  // namespace engine
