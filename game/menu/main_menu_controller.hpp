#pragma once
// A simpler menu component for a menu laid out with it: click sounds on its own audio source,
// the level-selection entries' open/close animation and a loading switch.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class MainMenuController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> loading;
  std::vector<engine::Handle<engine::GameObject>> MMPanel;
  std::vector<engine::Handle<engine::GameObject>> LSPanel;  // each with an open/close tween
  engine::Handle<engine::GameObject> Mainmenu;
  int maxLevelsUnlocked = 1;
  std::vector<engine::Handle<engine::GameObject>> levelsButt;

  void Start() override;

  void PlayButton();
  void More();
  void Rate();
  void BackToMM();
  void LSAnimation();
  void LoadLevel();
  // The entrance animation it was meant to start does not exist; it does nothing.
  void MMAnimation();

 private:
  void Sound();
};

}  // namespace game
