#pragma once
// The HUD's speedometer: the player vehicle's speed in km/h on a Text ("64 km/h"), whatever it is
// (a car, a plane), read from its body each frame.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Text;
}

namespace game {

class GameManagerScript;

class Speedometer : public engine::Component {
 public:
  engine::Handle<engine::Text> text;
  engine::Handle<GameManagerScript> gm;

  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace game
