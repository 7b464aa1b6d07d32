#include "engine/vehicles/vehicle_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/media/particle_system.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel_set.hpp"
#include "engine/services/input.hpp"

namespace engine {

namespace {

constexpr float kKmh = 3.6f;

// Full drive up to 85 % of the top speed, none at it.
float SpeedFade(float kmh, float topKmh) { return topKmh <= 0 ? 0.0f : Clamp01((topKmh - kmh) / (0.15f * topKmh)); }

bool Held(DriveControl control) { return Input::GetDriveControl(control); }
float Amount(DriveControl control) { return Input::GetDriveAmount(control); }

}  // namespace

VehicleController::VehicleController() = default;
// The copy gets wheels of its own when it is first switched on.
VehicleController::VehicleController(const VehicleController&) = default;
VehicleController::~VehicleController() = default;

Rigidbody* VehicleController::rigidbody() const {
  // Asked several times a step; looked up again only once the body it had is gone.
  if (!*body_) *body_ = GetComponent<Rigidbody>();
  return body_->get();
}

void VehicleController::Awake() {
  if (rigidbody()) return;
  auto* body = gameObject().AddComponent<Rigidbody>();
  body->mass = 1400;
  body->centerOfMass = {0, 0.45f, 0};
}

void VehicleController::OnEnable() {}

void VehicleController::OnDisable() {
  // Switched off on an active object the car keeps its wheels and coasts (see Drive).
  if (*wheels_ && !gameObject().activeInHierarchy()) (*wheels_)->Detach();
}

void VehicleController::FixedUpdate() { AttachWheels(); }

bool VehicleController::AttachWheels() {
  if (!*wheels_) *wheels_ = std::make_unique<WheelSet>();
  WheelSet& wheels = **wheels_;
  if (wheels.attached()) return true;
  Rigidbody* body = rigidbody();
  if (!body) return false;
  const float x = trackWidth * 0.5f, z = wheelBase * 0.5f;
  const Vector3 corners[4] = {{-x, wheelHeight, z}, {x, wheelHeight, z}, {-x, wheelHeight, -z}, {x, wheelHeight, -z}};
  std::vector<WheelSetup> setups;
  for (int i = 0; i < 4; ++i) {
    WheelSetup w;
    w.connection = corners[i];
    w.front = i < 2;
    w.radius = wheelRadius;
    w.restLength = suspensionRestLength;
    w.maxTravel = suspensionRestLength;
    w.stiffness = suspensionStiffness;
    w.compression = suspensionDamping;
    w.relaxation = suspensionDamping * 1.2f;
    w.grip = w.front ? frontGrip : rearGrip;
    w.rollInfluence = rollInfluence;
    setups.push_back(w);
  }
  if (!wheels.Attach(*body, setups, [this](float dt) { Drive(dt); })) return false;
  wheels.SetBumpers(true);
  return true;
}

void VehicleController::ReadInput(float dt) {
  throttleInput = Amount(DriveControl::Throttle);
  brakeInput = Amount(DriveControl::Brake);
  handbrakeInput = Held(DriveControl::Handbrake) ? 1.0f : 0.0f;
  const float keys = Amount(DriveControl::Right) - Amount(DriveControl::Left);
  if (!Input::IsDriveAnalog(DriveControl::Left) && !Input::IsDriveAnalog(DriveControl::Right)) {
    steerInput = keySteering.Step(keys, forwardSpeed(), dt);
  } else {
    steerInput = keys;
    keySteering.Reset();  // a stick took over: the keys start again from the centre
  }
}

// Runs before every physics step, also while the controller is switched off (then it coasts).
void VehicleController::Drive(float dt) {
  WheelSet& wheels = **wheels_;
  Rigidbody* body = rigidbody();
  if (!body) return;
  const bool on = isActiveAndEnabled();
  const bool player = on && useInput;  // the player's controls steer: their range applies
  if (player) ReadInput(dt);
  float throttle = Clamp01(throttleInput), brake = Clamp01(brakeInput), hand = Clamp01(handbrakeInput);
  float steer = Clamp(steerInput, -1.0f, 1.0f);
  // Switched off or out of control, the car is parked: it brakes to a stop.
  const bool parked = !on || !canControl;
  if (parked) {
    throttle = hand = steer = 0;
    brake = 0.5f;
  }
  if (!engineRunning) throttle = 0;

  const float mass = std::max(body->mass, 1e-3f);
  const float kmh = forwardSpeed() * kKmh;
  const float h = dt / static_cast<float>(PhysicsWorld::Current().substeps());
  float accel = 0;
  bool braking = brake > 0;
  if (direction >= 0) {
    accel = acceleration * throttle * SpeedFade(kmh, maxSpeed);
    if (braking && useInput && !parked && throttle == 0 && kmh < 3.0f) {
      // The player's brake held at a standstill engages reverse.
      accel = -reverseShare * acceleration * brake * SpeedFade(-kmh, maxReverseSpeed);
      braking = false;
    }
  } else {
    accel = -0.7f * acceleration * throttle * SpeedFade(-kmh, maxReverseSpeed);
  }
  // Bullet's brake is the most rolling-friction impulse a wheel may apply per sub-step.
  const float coast = throttle == 0 ? mass * rollingResistance * h / 4 : 0.0f;
  const float frontBrake = braking ? mass * brakeDeceleration * brake * h / 4 : coast;
  float rearDrive = mass * accel / 2;
  float rearBrake = frontBrake;
  if (hand > 0) {
    rearDrive = 0;  // Bullet ignores the brake of a driven wheel
    rearBrake = std::max(rearBrake, mass * brakeDeceleration * hand * h / 2);
  }
  rearGripScale_ = hand > 0 ? handbrakeGrip : std::min(1.0f, rearGripScale_ + dt * 2.0f);
  for (int i = 0; i < 2; ++i) wheels.SetDrive(i, 0, frontBrake);
  for (int i = 2; i < 4; ++i) {
    wheels.SetDrive(i, rearDrive, rearBrake);
    wheels.SetGrip(i, rearGrip * rearGripScale_);
  }

  const float v = std::max(std::abs(kmh) / kKmh, 1e-2f);
  // The wheel angle that turns the car at `turn` radians per second at this speed, unless it slides.
  const float turn = player ? glm::radians(playerYawRate) + playerCornerAcceleration / v : cornerAcceleration / v;
  const float range = std::min(maxSteerAngle, glm::degrees(std::atan(wheelBase * turn / v)));
  steerAngle_ = MoveTowards(steerAngle_, steer * range, steerSpeed * dt);
  wheels.SetSteering(0, glm::radians(steerAngle_));
  wheels.SetSteering(1, glm::radians(steerAngle_));

  if (anyWheelGrounded() && downforce > 0) body->AddForce(-transform().up() * (downforce * v * v * mass));
  if (on) TrackReset();
}

void VehicleController::TrackReset() {
  if (!autoReset) return;
  const bool upset = transform().up().y < 0.3f;
  if (!upset || speed() >= 5.0f) {
    resetTime = 0;
    return;
  }
  resetTime += Time::fixedDeltaTime;
  if (resetTime >= resetDelay) {
    ResetCar();
    resetTime = 0;
  }
}

void VehicleController::ResetCar() {
  Transform& t = transform();
  t.SetPosition(t.position() + Vector3(0, 1, 0));
  t.SetEulerAngles({0, t.eulerAngles().y, 0});
  if (Rigidbody* body = rigidbody()) {
    body->SetVelocity(vec3::zero);
    body->SetAngularVelocity(vec3::zero);
  }
  if (onReset) onReset(*this);
}

namespace {

bool Plain(const Transform& t) {
  return t.localPosition() == vec3::zero && t.localRotation() == QuaternionIdentity() && t.localScale() == vec3::one;
}

// A model under the car, directly or in a group that sits at the car's origin, with the car at
// its natural size: its pose in the car's frame is its local pose, so no world matrix is built
// and inverted for it.
bool InCarFrame(const Transform& model, const GameObject& car) {
  const GameObject* parent = model.gameObject().parent();
  if (parent && parent != &car && Plain(parent->transform)) parent = parent->parent();
  return parent == &car && car.transform.lossyScale() == vec3::one;
}

}  // namespace

void VehicleController::LateUpdate() {
  if (!*wheels_ || !(*wheels_)->attached()) return;
  const WheelSet& wheels = **wheels_;
  const Rigidbody* body = rigidbody();
  for (int i = 0; i < 4; ++i) {
    if (!wheelModels[static_cast<std::size_t>(i)]) continue;
    Transform& model = wheelModels[static_cast<std::size_t>(i)]->transform;
    Vector3 position;
    Quaternion rotation;
    if (body && InCarFrame(model, gameObject())) {
      wheels.WheelPoseOnBody(i, position, rotation);
      model.SetLocalPosition(body->centerOfMass + position);
      model.SetLocalRotation(rotation);
    } else {
      wheels.WheelPose(i, position, rotation);
      model.SetPositionAndRotation(position, rotation);
    }
  }
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
  const float relativeSpeed = glm::length(collision.relativeVelocity);
  if (collision.contactCount() < 1 || relativeSpeed < minimumCollisionForce) return;
  if (onCollision) onCollision(*this, collision);
  PlayCrash(collision, relativeSpeed);
}

void VehicleController::PlayCrash(const Collision& collision, float relativeSpeed) {
  ++crashCount_;
  const float volume = Clamp(relativeSpeed / std::max(0.1f, crashVolumeSpeed), 0.1f, 1.0f);
  if (crashSound && !crashClips.empty())
    crashSound->PlayOneShot(crashClips[nextCrashClip_++ % crashClips.size()], volume);
  if (crashParticles) {
    crashParticles->transform().SetPosition(collision.contacts.front().point);
    crashParticles->Play();
  }
}

float VehicleController::speed() const {
  const Rigidbody* body = rigidbody();
  return body ? glm::length(body->velocity()) * kKmh : 0.0f;
}

float VehicleController::forwardSpeed() const {
  const Rigidbody* body = rigidbody();
  return body ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
}

bool VehicleController::isGrounded(Wheel wheel) const {
  return *wheels_ && (*wheels_)->Grounded(static_cast<int>(wheel));
}

bool VehicleController::anyWheelGrounded() const {
  for (int i = 0; i < 4; ++i)
    if (isGrounded(static_cast<Wheel>(i))) return true;
  return false;
}

float VehicleController::sideSlip() const {
  const Rigidbody* body = rigidbody();
  if (!body) return 0;
  Vector3 v = body->velocity();
  v -= transform().up() * glm::dot(v, transform().up());
  if (glm::length(v) < 1.0f) return 0;
  return SignedAngle(transform().forward(), v, transform().up());
}

}  // namespace engine
