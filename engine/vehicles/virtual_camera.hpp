#pragma once
// A virtual camera: a wanted camera pose that follows one object and looks at another. It moves
// its own Transform; a CameraBrain on the main camera copies the pose of the live virtual
// camera with the highest priority (the most recently enabled among equals).
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace engine {

class VirtualCamera : public Component {
 public:
  Handle<GameObject> Follow;  // the camera keeps `followOffset` from it, turned with its heading
  Handle<GameObject> LookAt;  // the camera aims at it (plus `lookAtOffset`)
  Vector3 followOffset{0, 2.5f, -6.5f};
  Vector3 lookAtOffset{0, 1, 0};
  float positionDamping = 0.25f;  // seconds to close most of the gap; 0 snaps
  float aimDamping = 0.1f;
  int priority = 10;
  float fieldOfView = 60;

  // Moves this camera toward its wanted pose (once per frame, whoever asks first).
  void UpdateCamera(float dt);
  // Puts this camera at its wanted pose at once.
  void SnapToTarget();
  std::uint64_t activationOrder() const { return activationOrder_; }

  // Every enabled virtual camera on an active object, in the order they were enabled.
  static const std::vector<VirtualCamera*>& Live();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Vector3 WantedPosition() const;
  std::uint64_t activationOrder_ = 0;
  int updatedFrame_ = -1;
  bool placed_ = false;
};

}  // namespace engine
