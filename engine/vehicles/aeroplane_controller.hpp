#pragma once
// An arcade aeroplane on the object's Rigidbody (added, 1000 kg, if missing), with ray-cast
// landing gear so it can take off from a runway, land on it and roll to a stop.
//
// Flight: thrust along the nose; lift along the plane's up that grows with the square of the
// forward speed up to `liftSpeed` (where it carries the weight in level flight) and with the
// angle of attack; drag that grows with the square of the speed; the air stops the plane slipping
// sideways, and the nose swings onto the flight path (left alone it glides down). Pitch, roll and
// yaw inputs turn it, with full authority from `controlSpeed`; a bank turns it, and with no roll
// input it rolls back level. All values are accelerations or rates,
// so they hold for any body mass.
//
// Inputs (code, or with `useInput` the player's controls): throttle 0..1, pitch +1 nose up,
// roll +1 right wing down, yaw +1 nose right, airBrakes. With `useInput` the throttle is a lever
// that the Throttle control pushes up and the Brake control pulls down (`leverRate` per second),
// PitchUp / PitchDown, RollLeft / RollRight and YawLeft / YawRight turn the plane and Handbrake
// is the air brake (engine idle, wheel brakes on the ground); while it is switched on it asks the
// front end for the flight layout of keys and sticks. On the ground, with the engine idling
// (under 0.1) or the air brakes out, the wheels brake and, idling, the wings give no lift: a
// plane that has touched down stays down.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/reset_on_copy.hpp"

namespace engine {

class Rigidbody;
class WheelSet;

class AeroplaneController : public Component {
 public:
  AeroplaneController();
  AeroplaneController(const AeroplaneController& other);
  ~AeroplaneController() override;

  // --- inputs -----------------------------------------------------------------------------
  bool useInput = false;
  float throttleInput = 0;
  float pitchInput = 0;
  float rollInput = 0;
  float yawInput = 0;
  bool airBrakes = false;
  float leverRate = 0.5f;  // throttle lever travel per second while held

  // --- flight model (m/s, m/s^2, degrees per second) ----------------------------------------
  float enginePower = 10.0f;  // thrust at full throttle
  float throttleRate = 0.6f;  // how fast the engine follows the throttle (per second)
  float liftSpeed = 32.0f;
  float maxLift = 2.5f;  // in g
  float drag = 0.0012f;  // per (m/s)^2 of speed
  float airBrakeDrag = 0.004f;
  float sideGrip = 1.5f;  // how fast sideways slip dies away (1/s)
  float pitchRate = 45.0f;
  float rollRate = 90.0f;
  float yawRate = 20.0f;
  float controlSpeed = 28.0f;
  float bankTurnRate = 30.0f;   // yaw rate at a 90 degree bank
  float levelingRate = 0.8f;    // how fast it rolls back level without roll input (1/s)
  float responsiveness = 4.0f;  // how fast turn rates follow the inputs (1/s)
  float stability = 1.5f;       // how fast the nose swings onto the flight path (1/s)

  // --- landing gear (the object's frame, metres) -------------------------------------------
  std::vector<Vector3> gear{{0, 1.0f, 3.0f}, {-1.5f, 1.0f, -0.5f}, {1.5f, 1.0f, -0.5f}};  // nose first
  float gearRadius = 0.35f;
  float gearLength = 0.6f;
  float gearStiffness = 40.0f;
  float gearDamping = 4.0f;
  float wheelBrake = 5.0f;       // m/s^2
  float noseWheelSteer = 25.0f;  // degrees at full yaw (or roll) input

  // --- readings --------------------------------------------------------------------------------
  float forwardSpeed() const;                   // m/s along the nose
  float airspeed() const;                       // m/s
  float throttle() const { return throttle_; }  // the engine's present setting
  bool isGrounded() const;                      // any wheel on the ground
  Rigidbody* rigidbody() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  bool AttachGear();
  void Fly(float dt);
  void ReadInput(float dt);
  void Turn(float dt, float authority, bool grounded);

  ResetOnCopy<std::unique_ptr<WheelSet>> gear_;
  float throttle_ = 0;
};

}  // namespace engine
