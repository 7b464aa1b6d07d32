/*
 * Runs Bullet's raycast vehicle on the physics body of a Rigidbody. Attach builds the ray caster,
 * the vehicle and its wheels and registers them with the world; Detach takes them out again. In
 * between, the setters and getters work directly on Bullet's wheel records. While detached the
 * wheel count is 0, so the setters do nothing and the getters return neutral values. Wheel indices
 * start at 0 and must not be negative.
 */
#include "engine/physics/wheel_set.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

using physics_internal::BodyRecord;
using physics_internal::FromBt;
using physics_internal::RayHit;
using physics_internal::RayQuery;
using physics_internal::ToBt;
using physics_internal::WorldImpl;

namespace {

// Wheel rays see what the car's body would collide with: no triggers, not the car itself. In a
// sub-step's wheel phase the four rays of a car share one walk of the broadphase: what lies in
// the box around all of them is gathered at the first ray, and each ray is tested against that.
class FilteredWheelRays : public btVehicleRaycaster {
 public:
  FilteredWheelRays(const WorldImpl& world, const BodyRecord& body) : world_(world), body_(body) {}
  void SetVehicle(const btRaycastVehicle* vehicle) { vehicle_ = vehicle; }
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    RayQuery query;
    // A body without layer bits is treated as being on layer 0, so its wheels still get a usable
    // mask.
    query.layerMask = world_.layers.CollidingWith(body_.layerBits ? body_.layerBits : 1u);
    query.ignore = &body_;
    RayHit hit;
    if (!Cast(from, to, query, hit)) return nullptr;
    result.m_hitPointInWorld = hit.point;
    // Normalised once more, as the wheels have always had it: the last bit of the normal decides
    // how a long hunt in a level turns out.
    btVector3 normal = hit.normal;
    result.m_hitNormalInWorld = normal.safeNormalize();
    result.m_distFraction = hit.fraction;
    return hit.collider;  // any non-null value: Bullet treats the ground as fixed
  }

 private:
  // Picks the cheapest cast that is still correct. Outside the world's action phase, or before
  // SetVehicle, the gathered list cannot be relied on and the whole world is searched; the same
  // goes for a ray that leaves the gathered box.
  bool Cast(const btVector3& from, const btVector3& to, const RayQuery& query, RayHit& hit) {
    if (!world_.inActions || !vehicle_) return world_.RayCast(from, to, query, hit);
    // The first ray of a new phase gathers again, since the chassis may have moved; the other
    // wheels' rays then find phase_ equal and reuse the list.
    if (phase_ != world_.actionPhase) {
      phase_ = world_.actionPhase;
      GatherAroundWheels();
    }
    if (!Inside(from) || !Inside(to)) return world_.RayCast(from, to, query, hit);
    return world_.RayCastAmong(candidates_, from, to, query, hit);
  }

  // The box around every wheel's ray as the vehicle casts them this sub-step, with room to spare.
  void GatherAroundWheels() {
    const btTransform& chassis = vehicle_->getChassisWorldTransform();
    lo_ = hi_ = chassis.getOrigin();
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
      const btWheelInfo& w = vehicle_->getWheelInfo(i);
      // Each ray runs from the connection point along the wheel's direction for rest length plus
      // radius: with 0.3 and 0.36 it reaches 0.66 m, the length Bullet itself casts.
      const btVector3 start = chassis(w.m_chassisConnectionPointCS);
      const btVector3 end =
          start + chassis.getBasis() * w.m_wheelDirectionCS * (w.getSuspensionRestLength() + w.m_wheelsRadius);
      for (const btVector3& p : {start, end}) {
        lo_.setMin(p);
        hi_.setMax(p);
      }
    }
    // Without this margin, a ray end on the very face of the box could fail Inside through
    // rounding and cost a full walk.
    const btVector3 room(0.25f, 0.25f, 0.25f);
    lo_ -= room;
    hi_ += room;
    world_.RayCandidates(lo_, hi_, candidates_);
  }

  bool Inside(const btVector3& p) const {
    return p.x() >= lo_.x() && p.y() >= lo_.y() && p.z() >= lo_.z() && p.x() <= hi_.x() && p.y() <= hi_.y() &&
           p.z() <= hi_.z();
  }

  const WorldImpl& world_;
  const BodyRecord& body_;
  const btRaycastVehicle* vehicle_ = nullptr;
  long long phase_ = -1;
  btVector3 lo_, hi_;
  std::vector<const btBroadphaseProxy*> candidates_;
};

}  // namespace

// vehicle_ keeps plain pointers to the ray caster and the body, so it is declared after raycaster_
// and destroyed before it. vehicle_, world_ and body_ are set together in Attach and cleared
// together in Detach; a non-null vehicle_ is what counts as attached.
struct WheelSet::Impl : physics_internal::BodyAttachment {
  std::unique_ptr<btVehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  btRaycastVehicle::btVehicleTuning tuning_;
  WorldImpl* world_ = nullptr;
  BodyRecord* body_ = nullptr;
  std::function<void(float)> beforeStep_;

  int count() const { return vehicle_ ? vehicle_->getNumWheels() : 0; }
  bool Attach(Rigidbody& body, const std::vector<WheelSetup>& wheels, std::function<void(float)> beforeStep);
  void Detach();
  void BeforeStep(float dt) override {
    if (beforeStep_) beforeStep_(dt);
  }
  void DetachFromBody() override { Detach(); }
};

WheelSet::WheelSet() : impl_(std::make_unique<Impl>()) {}
// The world and the body record hold plain pointers to the vehicle and to impl_, so both must let
// go before impl_ is freed.
WheelSet::~WheelSet() { Detach(); }

bool WheelSet::attached() const { return impl_->vehicle_ != nullptr; }

bool WheelSet::Attach(Rigidbody& body, const std::vector<WheelSetup>& wheels, std::function<void(float)> beforeStep) {
  return impl_->Attach(body, wheels, std::move(beforeStep));
}

bool WheelSet::Impl::Attach(Rigidbody& body, const std::vector<WheelSetup>& wheels,
                            std::function<void(float)> beforeStep) {
  // A second call while attached succeeds but ignores its arguments; changing the wheels or the
  // callback takes a Detach first.
  if (vehicle_) return true;
  WorldImpl& world = PhysicsWorld::Current().impl();
  // Lets a body whose component was only just enabled get its record before it is looked up.
  world.Flush();
  BodyRecord* record = WorldImpl::BodyOf(body);
  if (!record || !record->body) return false;
  world_ = &world;
  body_ = record;
  // Setting drive or steering only writes to the wheel records and does not wake a body, so a
  // parked car that fell asleep would not answer its controls.
  record->neverSleep = true;
  record->body->forceActivationState(DISABLE_DEACTIVATION);
  // The vehicle wants its ray caster at construction and the ray caster wants the vehicle for its
  // wheels, so the second link is made afterwards, while the pointer still has the derived type.
  auto raycaster = std::make_unique<FilteredWheelRays>(world, *record);
  vehicle_ = std::make_unique<btRaycastVehicle>(tuning_, record->body.get(), raycaster.get());
  raycaster->SetVehicle(vehicle_.get());
  raycaster_ = std::move(raycaster);
  // Axis indices for right, up and forward: x, y and z.
  vehicle_->setCoordinateSystem(0, 1, 2);
  for (const WheelSetup& w : wheels) {
    // Connection points are given in the object's frame; the body's frame sits at its centre of mass.
    btWheelInfo& info = vehicle_->addWheel(ToBt(w.connection - body.centerOfMass), btVector3(0, -1, 0),
                                           btVector3(-1, 0, 0), w.restLength, w.radius, tuning_, w.front);
    info.m_suspensionStiffness = w.stiffness;
    info.m_wheelsDampingCompression = w.compression;
    info.m_wheelsDampingRelaxation = w.relaxation;
    info.m_frictionSlip = w.grip;
    info.m_rollInfluence = w.rollInfluence;
    // Bullet takes this one in centimetres: 0.3 m becomes 30.
    info.m_maxSuspensionTravelCm = w.maxTravel * 100.0f;
    // Caps each wheel at six times the body's weight, with mass counted as at least 1 kg: 1000 kg
    // gives 58860 N. The mass is read here once, so a later change does not move the cap.
    info.m_maxSuspensionForce = std::max(1.0f, body.mass) * 9.81f * 6.0f;
  }
  beforeStep_ = std::move(beforeStep);
  record->attachments.push_back(this);
  world.AddSubstepAction(vehicle_.get());
  return true;
}

void WheelSet::Detach() { impl_->Detach(); }

void WheelSet::SetBumpers(bool on) {
  if (impl_->body_) impl_->body_->bumpers = on;
}

void WheelSet::Impl::Detach() {
  // Makes a repeated call harmless, such as the destructor's after the body has already detached
  // the set.
  if (!vehicle_) return;
  // The world outlives every attached wheel set: it detaches them before it goes.
  world_->RemoveSubstepAction(vehicle_.get());
  std::erase(body_->attachments, this);
  body_->bumpers = false;
  // The vehicle goes before the ray caster it points to.
  vehicle_.reset();
  raycaster_.reset();
  world_ = nullptr;
  body_ = nullptr;
}

int WheelSet::count() const { return impl_->count(); }

// Both values stay in the wheel until set again, so releasing the pedals takes a call with zeros.
void WheelSet::SetDrive(int wheel, float engineForce, float brakeImpulse) {
  if (wheel >= count()) return;
  impl_->vehicle_->applyEngineForce(engineForce, wheel);
  impl_->vehicle_->setBrake(brakeImpulse, wheel);
}

void WheelSet::SetSteering(int wheel, float radians) {
  if (wheel < count()) impl_->vehicle_->setSteeringValue(radians, wheel);
}

void WheelSet::SetGrip(int wheel, float grip) {
  if (wheel < count()) impl_->vehicle_->getWheelInfo(wheel).m_frictionSlip = grip;
}

bool WheelSet::Grounded(int wheel) const {
  return wheel < count() && impl_->vehicle_->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

Vector3 WheelSet::ContactPoint(int wheel) const {
  return wheel < count() ? FromBt(impl_->vehicle_->getWheelInfo(wheel).m_raycastInfo.m_contactPointWS) : Vector3(0);
}

Vector3 WheelSet::ContactNormal(int wheel) const {
  return wheel < count() ? FromBt(impl_->vehicle_->getWheelInfo(wheel).m_raycastInfo.m_contactNormalWS) : vec3::up;
}

float WheelSet::SuspensionLength(int wheel) const {
  return wheel < count() ? impl_->vehicle_->getWheelInfo(wheel).m_raycastInfo.m_suspensionLength : 0.0f;
}

float WheelSet::Skid(int wheel) const {
  return wheel < count() ? impl_->vehicle_->getWheelInfo(wheel).m_skidInfo : 1.0f;
}

// Bullet's wheel transform update clears the wheel's contact flag; keep what the last step found.
static void UpdateWheelTransformKeepingContact(btRaycastVehicle& vehicle, int wheel) {
  // A reference into the wheel record, so the last assignment puts the flag back. Without it,
  // Grounded would report false after a mere look at the wheel's pose.
  bool& contact = vehicle.getWheelInfo(wheel).m_raycastInfo.m_isInContact;
  const bool inContact = contact;
  // False takes the chassis pose from the body itself instead of the interpolated one of its
  // motion state.
  vehicle.updateWheelTransform(wheel, false);
  contact = inContact;
}

void WheelSet::WheelPose(int wheel, Vector3& position, Quaternion& rotation) const {
  if (wheel >= count()) {
    position = Vector3(0);
    rotation = QuaternionIdentity();
    return;
  }
  UpdateWheelTransformKeepingContact(*impl_->vehicle_, wheel);
  const btTransform& pose = impl_->vehicle_->getWheelInfo(wheel).m_worldTransform;
  position = FromBt(pose.getOrigin());
  rotation = FromBt(pose.getRotation());
}

void WheelSet::WheelPoseOnBody(int wheel, Vector3& position, Quaternion& rotation) const {
  if (wheel >= count()) {
    position = Vector3(0);
    rotation = QuaternionIdentity();
    return;
  }
  btRaycastVehicle& vehicle = *impl_->vehicle_;
  UpdateWheelTransformKeepingContact(vehicle, wheel);
  // Inverse chassis pose times wheel pose: with an unturned chassis at x = 10 and a wheel at x =
  // 11, the result is x = 1.
  const btTransform pose =
      vehicle.getChassisWorldTransform().inverseTimes(vehicle.getWheelInfo(wheel).m_worldTransform);
  position = FromBt(pose.getOrigin());
  rotation = FromBt(pose.getRotation());
}

}  // namespace engine
