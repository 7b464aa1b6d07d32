#pragma once
// Keeps its object 1000 units straight above the plane, turned to the plane's heading (its own
// pitch and bank kept): the overhead radar camera of a flown level.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

class followplane : public engine::Component {
 public:
  engine::Handle<engine::GameObject> planeTarget;

  void Update() override;
};

}  // namespace game
