#pragma once
// The failed panel's line saying why: when the panel comes up, the Text on this object reads the
// level manager's failReason ("TIME IS UP", "YOUR VEHICLE WAS DESTROYED", ...).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class GameManagerScript;

class FailReason : public engine::Component {
 public:
  engine::Handle<GameManagerScript> gm;

  void OnEnable() override;
};

}  // namespace game
