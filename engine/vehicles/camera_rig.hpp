#pragma once
// The driving camera: it chases its target from behind and above, turning with the target's
// heading, or, in cinematic mode, circles the target slowly while looking at it. It moves its
// own Transform (the object that carries the main camera's lens).
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace engine {

class CameraRig : public Component {
 public:
  enum class Mode { Chase, Cinematic };

  Handle<GameObject> target;
  // Chase mode, metres and seconds.
  float distance = 6.5f;
  float height = 2.2f;
  float lookHeight = 1.0f;
  float positionDamping = 0.2f;
  float headingDamping = 0.35f;
  // Cinematic mode.
  float cinematicRadius = 9.0f;
  float cinematicHeight = 3.0f;
  float cinematicTurnRate = 20.0f;  // degrees per second around the target

  void SetTarget(GameObject* newTarget);
  void SetCinematic(bool on);
  bool cinematic() const { return mode_ == Mode::Cinematic; }
  Mode mode() const { return mode_; }

  void LateUpdate() override;

 private:
  void Chase(float dt, const Transform& t);
  void Orbit(float dt, const Transform& t);
  Mode mode_ = Mode::Chase;
  float heading_ = 0;     // degrees, the chase heading (smoothed)
  float orbitAngle_ = 0;  // degrees around the target
  bool placed_ = false;
};

}  // namespace engine
