#pragma once
// An entrance animation: PlayAnim toggles the open/close tween on its own object. The menu and
// the loading screen wait `delay` before they call it (PlayAnimAfterDelay does that for them).
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class PlayUIAnim : public engine::Component {
 public:
  float delay = 0.0f;  // seconds of game time before the caller plays it

  void PlayAnim();
  // Plays it once `delay` has passed; the wait belongs to this object, so it outlives the caller.
  void PlayAnimAfterDelay();
};

// PlayAnim of each entry after that entry's own delay (entries without a PlayUIAnim are skipped).
void PlayEntranceAnimations(const std::vector<engine::Handle<engine::GameObject>>& items);

}  // namespace game
