#pragma once
// A point on the road where a failed level may be resumed. When the player vehicle drives into
// it, it records its own position and name as the held checkpoint, shows the interface's
// checkpoint notice and switches itself off for the rest of this level load.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class UIController;

class checkpoint : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Handle<UIController> uicon;
};

}  // namespace game
