#pragma once
// An attack truck: every 4 to 6 s of game time it swings its launcher to a random heading
// (a whole yaw from -60 to 59 degrees, pitch and roll kept) and sets a fire where the launcher's
// aim meets the ground (an object tagged "Terrain"). Fires stay where they land.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class attackontruck : public engine::Component {
 public:
  engine::Handle<engine::GameObject> BigRigGameobject;  // the launcher, turned and aimed
  engine::Handle<engine::GameObject> BonFire;           // template of the fire

  void Start() override;

  // One swing and shot, as the routine takes it after each wait.
  void AimAndFire();

 private:
  engine::Routine Attackontruck();
};

}  // namespace game
