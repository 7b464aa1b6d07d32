#pragma once
// The way a player takes from wherever the game is to a level: through the consent question and
// the menu's popups, the main menu, the garage and the mission select (or the modes panel to the
// stunt park), and from a finished level's panel back to the main menu. Each step is the control
// a pointer could press now; the controls are found once per scene load.
#include <string>
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {
class Button;
}

namespace game::autoplay {

class MenuWalk {
 public:
  // The control to press next on the way to `level` (a numbered level's scene or the stunt
  // park's); null while there is none to press (a scene loading, an ad on screen).
  engine::Button* Next(const std::string& level);

 private:
  engine::Button* Step(const std::string& level) const;
  engine::Button* Reachable(const std::string& name) const;
  void FindControls();

  const void* scene_ = nullptr;  // the scene the controls were found in
  std::string sceneName_;
  std::vector<engine::Handle<engine::Button>> controls_;
};

}  // namespace game::autoplay
