#pragma once
// A plain follow camera: its object keeps `offset` in a frame that turns with the target's
// heading, follows a share of its pitch (held to `maxFramePitch`) and, with `followRoll`, its
// roll; the frame turns smoothly, the place in it is kept exactly, so a fast target is not left
// behind. It looks at `lookOffset` plus `lookAhead` metres along the frame's nose, never more
// than `maxViewPitch` up or down: a climbing or diving aeroplane keeps the horizon and the
// ground ahead in the picture. Something solid between the target and the camera pulls the
// camera in front of it. Clearing the target leaves the camera where it is.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/vehicles/camera_clearance.hpp"

namespace engine {

class FollowCamera : public Component {
 public:
  Handle<GameObject> target;
  Vector3 offset{0, 3, -10};  // in the frame described above
  Vector3 lookOffset{0, 1, 0};
  float lookAhead = 0;       // metres
  float moveSpeed = 3.0f;    // how fast the place in the frame eases to `offset` (1/s)
  float turnSpeed = 3.0f;    // how fast the frame turns after the target (1/s)
  float pitchShare = 0.35f;  // of the target's pitch the frame takes
  float maxFramePitch = 15;  // degrees
  float maxViewPitch = 22;   // degrees; below half the lens's view the horizon stays in sight
  bool followRoll = false;   // bank with the target (aircraft)

  void SetTarget(GameObject* newTarget) {
    target = newTarget;
    placed_ = false;
  }
  void ClearTarget() { target = nullptr; }
  GameObject* Target() const { return target.get(); }

  void LateUpdate() override;

 private:
  Quaternion WantedFrame(const Transform& t);
  Quaternion frame_{1, 0, 0, 0};
  Vector3 place_{0, 0, 0};  // the offset as it eases
  float heading_ = 0;
  ClearanceEasing clearance_;
  bool placed_ = false;
};

}  // namespace engine
