#pragma once
// The stunt park's scene name, which the menu's level-type panel opens. The park itself is a
// level file (data/levels/Stunt1.json): the player drives the vehicle last chosen in the garage.
#include <string>

namespace game {

inline const std::string kStuntSceneName = "Stunt1";

}  // namespace game
