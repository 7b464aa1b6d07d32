#pragma once
// The driving camera: it chases its target from behind and above, turning with the target's
// heading, or, in cinematic mode, circles the target slowly while looking at it. It moves its
// own Transform (the object that carries the main camera's lens).
//
// Chasing, it keeps its place in the target's frame (no lag behind a fast car), drops back and
// rises a little with speed, and aims so that the target sits in the middle of the picture's
// width at `framing` of its height: the road ahead fills the rest. Something solid between the
// target and the camera's place (a tree, a wall, a house) pulls the camera in front of it; it
// eases back out once the view is clear. `Shake` jolts it briefly (a crash).
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/vehicles/camera_clearance.hpp"

namespace engine {

class CameraRig : public Component {
 public:
  enum class Mode { Chase, Cinematic };

  Handle<GameObject> target;
  // Chase mode, metres and seconds.
  float distance = 7.0f;
  float height = 2.8f;
  float lookHeight = 0.8f;      // the point of the target that is framed, above its origin
  float framing = 0.68f;        // where that point sits on the picture, from its top (0.5 the middle)
  float speedDropBack = 0.04f;  // metres further back per m/s of the target's speed
  float speedRise = 0.012f;     // metres higher per m/s
  float positionDamping = 0.2f;
  float headingDamping = 0.35f;
  // Cinematic mode.
  float cinematicRadius = 9.0f;
  float cinematicHeight = 3.0f;
  float cinematicTurnRate = 20.0f;  // degrees per second around the target
  // Shaking: metres of jolt at full strength, and how long a jolt lasts.
  float shakeAmplitude = 0.3f;
  float shakeTime = 0.45f;

  void SetTarget(GameObject* newTarget);
  void SetCinematic(bool on);
  bool cinematic() const { return mode_ == Mode::Cinematic; }
  // A jolt of `strength` (0..1; larger is held to 1); a stronger one replaces a weaker.
  void Shake(float strength);
  float shaking() const { return shakeLeft_ > 0 ? shakeStrength_ * shakeLeft_ / shakeTime : 0.0f; }
  // How far the camera stands from the framed point now (less than its distance behind an obstacle).
  float sightDistance() const { return clearance_.value(); }

  void LateUpdate() override;

 private:
  void Chase(float dt, const Transform& t);
  void Orbit(float dt, const Transform& t);
  void AimAtFramed(const Vector3& framed);
  void ApplyShake(float dt);
  Mode mode_ = Mode::Chase;
  float heading_ = 0;        // degrees, the chase heading (smoothed)
  float orbitAngle_ = 0;     // degrees around the target
  float speed_ = 0;          // m/s of the target, smoothed
  Vector3 offset_{0, 0, 0};  // the camera's wanted place from the target (smoothed)
  Vector3 lastTarget_{0, 0, 0};
  ClearanceEasing clearance_;
  float shakeLeft_ = 0;
  float shakeStrength_ = 0;
  bool placed_ = false;
};

}  // namespace engine
