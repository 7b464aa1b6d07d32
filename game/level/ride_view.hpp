#pragma once
// The driving camera while the player's vehicle hangs under a helicopter: the chase camera's usual
// place (2.8 m up, 7 m back) would stand level with the helicopter's skids, under its tail boom and
// inside the sweep of its rotor, so the helicopter would fill the top of the picture. While the
// vehicle is carried (it has a parent) the rig stands further back and below the vehicle and looks
// a little down: the vehicle, above the camera, shows in the sky high in the picture, the
// helicopter over it at the top edge, and the ground ahead fills the picture under the horizon. Once the
// vehicle is dropped the rig eases back to its chase place over `easeSeconds`.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class CameraRig;
}

namespace game {

class GameManagerScript;

class RideView : public engine::Component {
 public:
  engine::Handle<engine::CameraRig> rig;
  engine::Handle<GameManagerScript> gm;
  // The rig's place and framing during the ride.
  float rideDistance = 13;
  float rideHeight = -1;
  float rideFraming = 0.38f;  // the vehicle sits high in the picture, in the sky, the ground ahead under it
  float easeSeconds = 1.2f;

  void Start() override;
  void Update() override;

  float blend() const { return blend_; }  // 1 riding, 0 chasing

 private:
  float chaseDistance_ = 7, chaseHeight_ = 2.8f, chaseFraming_ = 0.68f;
  float blend_ = 0;
  bool started_ = false;
  bool first_ = true;
};

}  // namespace game
