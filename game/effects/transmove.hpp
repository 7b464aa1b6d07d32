#pragma once
// Flies its object toward one of its waypoints: every physics step it turns to face waypoint
// `currentTarget` and moves `speed` × dt along its own forward. It never stops at a waypoint; it
// overshoots, turns about and comes back, hovering round it until `currentTarget` changes or the
// component is switched off (which freezes the object where it is). An index outside `Target`
// flies nowhere.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

class transmove : public engine::Component {
 public:
  float speed = 0.1f;  // world units per second
  std::vector<engine::Handle<engine::GameObject>> Target;
  int currentTarget = 0;

  void FixedUpdate() override;
};

}  // namespace game
