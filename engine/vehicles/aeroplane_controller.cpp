#include "engine/vehicles/aeroplane_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel_set.hpp"
#include "engine/services/input.hpp"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
bool Held(DriveControl control) { return Input::GetDriveControl(control); }
}  // namespace

AeroplaneController::AeroplaneController() = default;
// The copy gets landing gear of its own when it is first switched on.
AeroplaneController::AeroplaneController(const AeroplaneController&) = default;
AeroplaneController::~AeroplaneController() = default;

Rigidbody* AeroplaneController::rigidbody() const { return GetComponent<Rigidbody>(); }

void AeroplaneController::Awake() {
  if (rigidbody()) return;
  gameObject().AddComponent<Rigidbody>()->mass = 1000;
}

void AeroplaneController::OnEnable() {
  if (useInput) Input::SetControlLayout(ControlLayout::Flight);
}

void AeroplaneController::OnDisable() {
  if (useInput) Input::SetControlLayout(ControlLayout::Driving);
  if (*gear_ && !gameObject().activeInHierarchy()) (*gear_)->Detach();
}

void AeroplaneController::FixedUpdate() { AttachGear(); }

bool AeroplaneController::AttachGear() {
  if (!*gear_) *gear_ = std::make_unique<WheelSet>();
  if ((*gear_)->attached()) return true;
  Rigidbody* body = rigidbody();
  if (!body) return false;
  std::vector<WheelSetup> setups;
  for (std::size_t i = 0; i < gear.size(); ++i) {
    WheelSetup w;
    w.connection = gear[i];
    w.front = i == 0;
    w.radius = gearRadius;
    w.restLength = gearLength;
    w.maxTravel = gearLength;
    w.stiffness = gearStiffness;
    w.compression = gearDamping;
    w.relaxation = gearDamping * 1.2f;
    w.grip = 2.0f;
    w.rollInfluence = 0.1f;
    setups.push_back(w);
  }
  return (*gear_)->Attach(*body, setups, [this](float dt) { Fly(dt); });
}

void AeroplaneController::ReadInput(float dt) {
  auto axis = [](DriveControl plus, DriveControl minus) {
    return (Held(plus) ? 1.0f : 0.0f) - (Held(minus) ? 1.0f : 0.0f);
  };
  airBrakes = Held(DriveControl::Handbrake);
  throttleInput = Clamp01(throttleInput + axis(DriveControl::Throttle, DriveControl::Brake) * leverRate * dt);
  pitchInput = axis(DriveControl::PitchUp, DriveControl::PitchDown);
  rollInput = axis(DriveControl::RollRight, DriveControl::RollLeft);
  yawInput = axis(DriveControl::YawRight, DriveControl::YawLeft);
}

float AeroplaneController::forwardSpeed() const {
  const Rigidbody* body = rigidbody();
  return body ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
}

float AeroplaneController::airspeed() const {
  const Rigidbody* body = rigidbody();
  return body ? glm::length(body->velocity()) : 0.0f;
}

bool AeroplaneController::isGrounded() const {
  if (!*gear_) return false;
  for (int i = 0; i < (*gear_)->count(); ++i)
    if ((*gear_)->Grounded(i)) return true;
  return false;
}

// Runs before every physics step, also while the controller is switched off (engine idle).
void AeroplaneController::Fly(float dt) {
  Rigidbody* body = rigidbody();
  if (!body) return;
  const bool on = isActiveAndEnabled();
  if (on && useInput) ReadInput(dt);
  const bool brakes = !on || airBrakes;
  throttle_ = MoveTowards(throttle_, brakes ? 0.0f : Clamp01(throttleInput), throttleRate * dt);

  const Transform& t = transform();
  const Vector3 v = body->velocity(), forward = t.forward(), up = t.up(), right = t.right();
  const float speed = glm::length(v), vf = glm::dot(v, forward);
  const bool grounded = isGrounded();
  Vector3 accel = forward * (enginePower * throttle_);
  // On the ground with the engine idling the spoilers are out: a plane that has touched down stays down.
  const bool spoilers = grounded && throttle_ < 0.1f;
  if (vf > 0 && !spoilers) {
    // The air meeting the wings from below (nose above the flight path) lifts more.
    const float attack = speed > 1 ? -glm::dot(v / speed, up) : 0.0f;
    // Below liftSpeed the wings carry part of the weight, from it all of it: level flight holds
    // at any faster speed, and pulling the nose up (the angle of attack) makes it climb.
    const float ratio = std::min(1.0f, vf / std::max(1.0f, liftSpeed));
    accel += up * std::min(maxLift * kGravity, kGravity * ratio * ratio * std::max(0.0f, 1 + 5 * attack));
  }
  accel -= v * speed * (drag + (brakes ? airBrakeDrag : 0.0f));
  if (!grounded) accel -= right * (glm::dot(v, right) * sideGrip);
  body->AddForce(accel, ForceMode::Acceleration);

  Turn(dt, Clamp01(vf / std::max(1.0f, controlSpeed)), grounded);

  WheelSet& wheels = **gear_;
  const float h = dt / static_cast<float>(PhysicsWorld::Current().substeps());
  const float count = static_cast<float>(std::max(1, wheels.count()));
  const bool braking = grounded && (throttle_ < 0.1f || brakes);
  const float brake = std::max(body->mass, 1e-3f) * (braking ? wheelBrake : 0.05f) * h / count;
  for (int i = 0; i < wheels.count(); ++i) wheels.SetDrive(i, 0, brake);
  const float steer = on ? Clamp(yawInput + rollInput, -1.0f, 1.0f) : 0.0f;
  wheels.SetSteering(0, glm::radians(noseWheelSteer * steer));
}

void AeroplaneController::Turn(float dt, float authority, bool grounded) {
  Rigidbody* body = rigidbody();
  const bool on = isActiveAndEnabled();
  const float pitch = on ? Clamp(pitchInput, -1.0f, 1.0f) : 0.0f;
  const float roll = on ? Clamp(rollInput, -1.0f, 1.0f) : 0.0f;
  const float yaw = on ? Clamp(yawInput, -1.0f, 1.0f) : 0.0f;
  const Quaternion q = transform().rotation();
  const Vector3 current = glm::inverse(q) * body->angularVelocity();  // x pitch (+ nose down), y yaw, z roll
  Vector3 wanted = current;
  const float bank = std::asin(Clamp(-transform().right().y, -1.0f, 1.0f));  // + right wing down
  if (!grounded) {
    // Flight path in the plane's frame: above the nose turns the nose up, right of it turns it right.
    const Vector3 path = glm::inverse(q) * body->velocity();
    const float pathPitch = path.z > 1 ? std::atan2(path.y, path.z) : 0.0f;
    const float pathYaw = path.z > 1 ? std::atan2(path.x, path.z) : 0.0f;
    wanted.x = (glm::radians(-pitch * pitchRate) - stability * pathPitch) * authority;
    wanted.y = (glm::radians(yaw * yawRate + bankTurnRate * std::sin(bank)) + stability * pathYaw) * authority;
    wanted.z = glm::radians(-roll * rollRate) * authority;
    if (std::abs(roll) < 0.05f) wanted.z += levelingRate * bank;
  } else if (pitch != 0) {
    wanted.x = glm::radians(-pitch * pitchRate) * authority;  // rotating for take-off
  }
  const Vector3 change = (wanted - current) * std::min(1.0f, responsiveness * dt);
  body->AddTorque(q * change, ForceMode::VelocityChange);
}

}  // namespace engine
