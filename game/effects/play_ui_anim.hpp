#pragma once
// An entrance animation: PlayAnim toggles the open/close tween on its own object. The menu and
// the loading screen wait `delay` before they play it (PlayEntranceAnimations does that for them).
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
};

// The main menu's entrances: each entry that is closed (or closing) opens after its own delay;
// one that is open already stays as it is, so that no route into the main menu can leave an
// item closed. A closed entry is switched off and cannot wait itself: its wait runs on `host`.
void PlayEntranceAnimations(const std::vector<engine::Handle<engine::GameObject>>& items, engine::Component& host);
// Leaving the main menu: every entry that is open (or opening) closes at once, ready for the next
// entrance.
void CloseEntranceItems(const std::vector<engine::Handle<engine::GameObject>>& items);

}  // namespace game
