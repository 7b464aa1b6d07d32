#pragma once
// A timed bomb: `TimeToInstantiateParticle` seconds of game time after it starts, it hides its
// target and shows its explosion, once.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class bombexplosionscript : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Target;
  engine::Handle<engine::GameObject> ExpParticle;
  float TimeToInstantiateParticle = 0;

  void Start() override;
  bool exploded() const { return exploded_; }

 private:
  engine::Routine TargetCollision();
  bool exploded_ = false;
};

}  // namespace game
