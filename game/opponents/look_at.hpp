#pragma once
// Keeps its object facing target `i` horizontally (at its own height), as a marker or sign
// pointing the way. An index past the end of `target` leaves it as it stands.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

class LookAt : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> target;
  int i = 0;  // changed by the level's events

  void Update() override;
};

}  // namespace game
