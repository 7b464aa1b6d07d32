#pragma once
// Drives every tween of the run once per frame, after LateUpdate. Tweens are advanced from here
// rather than from their own Update because a closing panel must keep animating until it turns
// its object off, and an opening one starts on an object that is still inactive.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class Engine;

// A component that the tween system advances.
class TweenDriven : public Component {
 public:
  // Called once per frame with the frame's real and game seconds. Returns false when the tween
  // needs no more calls until it is tracked again.
  virtual bool Advance(float realSeconds, float gameSeconds) = 0;

 protected:
  // Asks the current engine's tween system to advance this component from now on.
  void Track();
};

class TweenSystem : public EngineSystem {
 public:
  // The engine's tween system, installed on first use.
  static TweenSystem& On(Engine& engine);

  void Track(TweenDriven& tween);
  void AfterLateUpdate() override;
  std::size_t trackedCount() const { return tracked_.size(); }

 private:
  std::vector<Handle<TweenDriven>> tracked_;
};

}  // namespace engine
