#pragma once
// A point on the road where a failed level may be resumed. When the player vehicle drives into
// it, it records its own position and name as the held checkpoint, shows the interface's
// checkpoint notice and switches itself off for the rest of this level load. Once the level's
// outcome is decided (the clock ran out and the car coasts on) it no longer counts.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class GameManagerScript;
class UIController;

class checkpoint : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Handle<UIController> uicon;
  engine::Handle<GameManagerScript> gm;
};

}  // namespace game
