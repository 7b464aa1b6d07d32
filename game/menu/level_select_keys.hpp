#pragma once
// The mission select by keys and pad: it opens on the level the player would play next (the one
// after the level last launched, or that level again while the next is locked; the stored
// "currentLevel" on the first opening of a program run), which the focus starts on, and Left /
// Right step the focus through the playable levels in their order, the carousel gliding along.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class SliderMenu;

class LevelSelectKeys : public engine::Component {
 public:
  engine::Handle<SliderMenu> slider;
  std::vector<engine::Handle<engine::GameObject>> levelButtons;  // level 1 first

  // The level the player would play next, 1-based.
  static int NextLevel();

  void OnEnable() override;
  void Update() override;

 private:
  void Aim(int level);
  int FocusedLevel() const;

  bool aimed_ = false;
  int wanted_ = 1;  // the level the keys have chosen
};

}  // namespace game
