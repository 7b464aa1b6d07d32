#pragma once
// The way to a level's objective, as its file gives it: points along the road to pass in order,
// then the objects to reach or hunt (a completion zone, enemies, a runway). Whoever needs to know
// where the player should go (a goal marker, a driving bot) reads it from the one object
// "LevelRoute" of the level.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

class LevelRoute : public engine::Component {
 public:
  std::vector<engine::Vector3> points;
  std::vector<engine::Handle<engine::GameObject>> targets;  // a destroyed target tests false
};

}  // namespace game
