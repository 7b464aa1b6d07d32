#pragma once
// A drivable car: four ray-cast wheels on the object's Rigidbody (added, 1400 kg, if missing).
// The chassis collider is the object's own (a BoxCollider or MeshCollider set up by the prefab).
//
// Driving: throttle, brake, steering and handbrake inputs in 0..1 (steering -1..1, + is right),
// set by code (an AI driver) or, with `useInput`, read each step from the drive controls of
// engine::Input (a stick's and a trigger's amounts as they are, steering keys through a ramp). `direction` 1 drives
// forward, -1 makes the throttle drive backwards. Rear wheel drive, grip a little lower at the back, speed-sensitive
// steering and a handbrake that lets the rear slide: it accelerates, turns, drifts a little and a bad landing can roll
// it.
//
// Switched off, or while `canControl` is false, the car ignores its inputs and brakes to a stop
// on its wheels; with `engineRunning` false it has no drive and rolls freely.
//
// All handling values are accelerations, so they hold for any body mass. Setup values are read
// when the wheels are put on: the first fixed step after the object becomes active.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/reset_on_copy.hpp"
#include "engine/physics/collision.hpp"
#include "engine/vehicles/key_steering.hpp"

namespace engine {

class AudioSource;
class ParticleSystem;
class Rigidbody;
class WheelSet;

class VehicleController : public Component {
 public:
  enum class Wheel { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

  VehicleController();
  VehicleController(const VehicleController& other);
  ~VehicleController() override;

  // --- setup: the object's frame, metres ---------------------------------------------------
  float wheelBase = 2.6f;    // front axle to rear axle
  float trackWidth = 1.6f;   // left wheel to right wheel
  float wheelHeight = 0.5f;  // top of the suspension above the object's origin
  float wheelRadius = 0.36f;
  float suspensionRestLength = 0.3f;
  float suspensionStiffness = 30.0f;  // (m/s^2) per metre of compression
  float suspensionDamping = 3.0f;
  float rollInfluence = 0.15f;  // how much side forces lean the body (1 = fully)
  float frontGrip = 1.5f;
  float rearGrip = 1.4f;
  float handbrakeGrip = 0.55f;                    // rear grip factor while the handbrake is held
  std::array<Handle<GameObject>, 4> wheelModels;  // shown at the wheels' poses each frame

  // --- handling (accelerations in m/s^2, speeds in km/h, angles in degrees) ----------------
  float acceleration = 7.0f;
  float maxSpeed = 150.0f;
  float maxReverseSpeed = 35.0f;
  float reverseShare = 0.85f;  // the player's reverse (the brake held at a standstill), a share of `acceleration`
  float brakeDeceleration = 12.0f;
  float rollingResistance = 0.5f;
  float maxSteerAngle = 35.0f;
  // Steering set by code (an AI driver) is held to the angle that asks this much sideways
  // acceleration at the present speed: a little above what the tyres give, so a hard turn slides a
  // bit instead of spinning out.
  float cornerAcceleration = 17.0f;
  float steerSpeed = 200.0f;  // how fast the wheels turn, degrees per second
  // The player's steering (a key held, or a stick all the way over) asks at most for the turn of
  // yaw rate playerYawRate + playerCornerAcceleration / speed: at walking pace a tight circle, at
  // speed a brisk turn of about playerYawRate that the tyres still hold, so that the car follows a
  // bend at the speed the road invites. The keys ramp in and out (see key_steering.hpp); a stick
  // steers over the range at once.
  float playerCornerAcceleration = 10.0f;
  float playerYawRate = 28.0f;  // degrees per second
  KeySteering keySteering;
  float downforce = 0.002f;  // (m/s^2) per (m/s)^2 of speed, while on the ground

  // --- control -----------------------------------------------------------------------------
  bool useInput = false;  // the player's car: reads Input's drive controls
  bool canControl = true;
  bool engineRunning = true;
  float throttleInput = 0;
  float brakeInput = 0;
  float steerInput = 0;
  float handbrakeInput = 0;
  int direction = 1;  // 1 forward, -1 reverse

  // --- automatic reset -----------------------------------------------------------------------
  // With autoReset, a car lying on its side or roof at under 5 km/h counts up `resetTime`
  // (seconds) each step and is put back on its wheels once it reaches `resetDelay`.
  bool autoReset = false;
  float resetTime = 0;
  float resetDelay = 3.0f;
  // Runs at the end of every ResetCar, once the car stands upright and stopped: a level may move
  // it somewhere better than where it lay (back onto its road, say).
  std::function<void(VehicleController& self)> onReset;

  // --- crashes -------------------------------------------------------------------------------
  // A collision with at least one contact point and a relative speed of at least
  // minimumCollisionForce (m/s) is a crash: `onCollision` runs first, then the crash effects.
  float minimumCollisionForce = 5.0f;
  std::function<void(VehicleController& self, const Collision& collision)> onCollision;
  Handle<AudioSource> crashSound;  // plays one of crashClips, louder for harder hits
  std::vector<std::string> crashClips;
  float crashVolumeSpeed = 20.0f;         // relative speed (m/s) of a full-volume crash
  Handle<ParticleSystem> crashParticles;  // moved to the contact point and played
  bool useDamage = false;                 // body deformation: not modelled, the body stays whole

  // --- readings ------------------------------------------------------------------------------
  float speed() const;         // km/h, whatever the direction
  float forwardSpeed() const;  // m/s along the car's nose (negative backing up)
  bool isGrounded(Wheel wheel) const;
  bool anyWheelGrounded() const;
  float steerAngle() const { return steerAngle_; }  // degrees, + right
  float sideSlip() const;                           // degrees between heading and motion (drift angle)
  int crashCount() const { return crashCount_; }
  Rigidbody* rigidbody() const;

  // Puts the car back on its wheels: 1 m up, upright, same heading, stopped; then onReset.
  void ResetCar();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool AttachWheels();
  void Drive(float dt);
  void ReadInput(float dt);
  void TrackReset();
  void PlayCrash(const Collision& collision, float relativeSpeed);

  ResetOnCopy<std::unique_ptr<WheelSet>> wheels_;
  mutable ResetOnCopy<Handle<Rigidbody>> body_;
  float steerAngle_ = 0;
  float rearGripScale_ = 1;
  int crashCount_ = 0;
  std::size_t nextCrashClip_ = 0;
};

}  // namespace engine
