#pragma once
// Drives its own object (the main camera) from the live virtual camera with the highest
// priority, blending over `blendTime` when the live camera changes; a Camera on the object
// takes the virtual camera's field of view. Switched off, it leaves the camera where it is.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
 public:
  float blendTime = 1.0f;  // seconds; 0 cuts

  // The camera the brain follows now (nullptr when no virtual camera is live).
  VirtualCamera* activeCamera() const { return active_.get(); }
  bool isBlending() const { return blendLeft_ > 0; }

  void LateUpdate() override;

 private:
  static VirtualCamera* Choose();
  Handle<VirtualCamera> active_;
  Vector3 blendFromPosition_{0, 0, 0};
  Quaternion blendFromRotation_{1, 0, 0, 0};
  float blendFromFieldOfView_ = 60;
  float blendLeft_ = 0;
};

}  // namespace engine
