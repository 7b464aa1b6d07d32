#pragma once
// The Bullet side of the physics world. Private to engine/physics: only its sources include this
// (Bullet's headers are not visible to the rest of the program; the vehicles' wheels go through
// engine/physics/wheel_set.hpp).
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/internal/record_list.hpp"
#include "engine/physics/physics.hpp"

namespace engine {
class GameObject;
class Rigidbody;
class Scene;
}  // namespace engine

namespace engine::physics_internal {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

class WorldImpl;
struct BodyRecord;

// Layer names and the collision matrix.
struct LayerTable {
  LayerTable();
  bool Collide(int a, int b) const { return ((collides[static_cast<std::size_t>(a)] >> b) & 1u) != 0; }
  // The layers that collide with any layer of `bits`.
  std::uint32_t CollidingWith(std::uint32_t bits) const;

  std::array<std::string, 32> names;
  std::array<std::uint32_t, 32> collides;  // bit j of entry i: layers i and j collide
};

// What a Bullet collision object stands for (its user pointer).
struct Proxy {
  enum class Kind { Body, Collider };
  explicit Proxy(Kind k) : kind(k) {}
  Kind kind;
};

// Something that lives on a body's Bullet object (a vehicle's wheels): told before the object goes.
class BodyAttachment {
 public:
  virtual ~BodyAttachment() = default;
  // Before each step, after every FixedUpdate: the last word on the body's forces.
  virtual void BeforeStep(float dt) = 0;
  virtual void DetachFromBody() = 0;
};

struct ColliderRecord : Proxy {
  ColliderRecord() : Proxy(Kind::Collider) {}
  WorldImpl* world = nullptr;
  Collider* component = nullptr;
  std::uint64_t id = 0;
  std::size_t slot = 0;        // in the world's list of colliders
  BodyRecord* body = nullptr;  // the owning body; nullptr for a static collider
  bool dirty = true;           // owner and shape are resolved at the next flush
  bool removing = false;

  // What the Bullet side was built from (compared every step to see changes).
  ColliderShape built;
  std::vector<Vector3> builtPoints;
  std::vector<float> builtHeights;  // heightfield: Bullet reads these in place, so they outlive `shape`
  float lowest = 0, highest = 0;    // heightfield: the range of builtHeights
  Vector3 builtScale{1, 1, 1};
  Vector3 builtCenter{0, 0, 0};
  Vector3 shapeOffset{0, 0, 0};  // local, added to the centre: a heightfield's origin is mid-height
  bool trigger = false;
  int layer = 0;
  float friction = 0.6f, bounciness = 0;

  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object: static colliders and all triggers
  bool inWorld = false;
  int childIndex = -1;                                // in the body's compound (solid body colliders)
  btTransform relative = btTransform::getIdentity();  // pose in the body frame
  Vector3 lastPosition{0, 0, 0};                      // own object without a body: the object pose last applied
  Quaternion lastRotation{1, 0, 0, 0};

  GameObject& gameObject() const { return component->gameObject(); }
};

struct BodyRecord : Proxy {
  BodyRecord() : Proxy(Kind::Body) {}
  WorldImpl* world = nullptr;
  Rigidbody* component = nullptr;
  std::uint64_t id = 0;
  std::size_t slot = 0;  // in the world's list of bodies
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderRecord*> solids;
  std::vector<ColliderRecord*> triggers;
  std::vector<BodyAttachment*> attachments;
  std::uint32_t layerBits = 1;  // layers of its solid colliders
  bool inWorld = false;
  bool shapeDirty = true;
  bool neverSleep = false;  // vehicles keep their body awake
  bool bumpers = false;     // a car's: blows from the side land at its centre's height (car_blows.cpp)

  // Settings as applied to Bullet.
  float mass = 1;
  bool kinematic = false;
  bool gravity = true;
  float drag = 0, angularDrag = 0.05f;
  bool freezeRotation = false;
  Vector3 com{0, 0, 0};

  Vector3 lastPosition{0, 0, 0};  // object pose written or read at the last sync
  Quaternion lastRotation{1, 0, 0, 0};
  btVector3 pendingForce{0, 0, 0}, pendingTorque{0, 0, 0};
  btVector3 preVelocity{0, 0, 0}, preAngular{0, 0, 0}, preCom{0, 0, 0};

  GameObject& gameObject() const;
  btVector3 PreStepVelocityAt(const btVector3& point) const { return preVelocity + preAngular.cross(point - preCom); }
};

struct RayHit {
  ColliderRecord* collider = nullptr;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 1, 0};
  btScalar fraction = 1;
};

struct RayQuery {
  std::uint32_t layerMask = Physics::DefaultRaycastLayers;
  bool triggers = false;
  const BodyRecord* ignore = nullptr;  // a body whose colliders the ray passes through
};

// A dynamics world that takes exactly the sub-steps it is asked for (no time accumulator).
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  template <class BeforeSubstep, class AfterSubstep>
  void StepExact(btScalar substep, int count, BeforeSubstep&& beforeSubstep, AfterSubstep&& afterSubstep) {
    saveKinematicState(substep * static_cast<btScalar>(count));
    applyGravity();
    for (int i = 0; i < count; ++i) {
      beforeSubstep();
      internalSingleStepSimulation(substep);
      synchronizeMotionStates();
      afterSubstep();
    }
    clearForces();
  }

  // The heightfields in the world: fast bodies are swept against these alone, so a world without
  // terrain sweeps nothing and one with terrain does not search the broadphase for it.
  std::vector<btCollisionObject*> terrains;

 protected:
  // Bullet's own sweep of fast bodies skips compound shapes, which all our bodies are; a
  // heightfield has no inside to push a body back out of, so fast bodies are swept against the
  // terrain here (terrain_sweeps.cpp). Other scenery is thick enough to catch them by contact.
  void integrateTransforms(btScalar timeStep) override;
  // A car meets walls and other cars with its bumpers, at about the height of its centre of mass:
  // a blow from the front, back or side shoves and spins it but does not lever it over (the hull
  // reaches far above the centre of mass, which sits low for the handling). Contact points are
  // moved for the solver only and put back for the callbacks (car_blows.cpp).
  void solveConstraints(btContactSolverInfo& info) override;

 private:
  struct MovedPoint {
    btManifoldPoint* point;
    btVector3 onA, onB;
  };
  std::vector<MovedPoint> moved_;  // scratch for solveConstraints
};

class WorldImpl {
 public:
  WorldImpl();
  ~WorldImpl();
  WorldImpl(const WorldImpl&) = delete;
  WorldImpl& operator=(const WorldImpl&) = delete;

  // Registration (from the components' OnEnable / OnDisable). Bullet objects are built lazily.
  void AddBody(Rigidbody& component);
  void RemoveBody(Rigidbody& component);
  void AddCollider(Collider& component);
  void RemoveCollider(Collider& component);

  // Builds or rebuilds whatever was added or changed since the last flush.
  void Flush();
  void Step(float dt);

  // Ray tests against the world as it stands (call Flush first outside a step).
  bool RayCast(const btVector3& from, const btVector3& to, const RayQuery& query, RayHit& hit) const;
  std::vector<RayHit> RayCastAll(const btVector3& from, const btVector3& to, const RayQuery& query) const;
  // Several rays in one region (a car's wheels): the broadphase's proxies that overlap the box
  // [lo, hi], gathered once, in the order a ray's walk down the same tree meets them; then
  // RayCastAmong finds for a ray inside the box exactly what RayCast finds.
  void RayCandidates(const btVector3& lo, const btVector3& hi, std::vector<const btBroadphaseProxy*>& out) const;
  bool RayCastAmong(const std::vector<const btBroadphaseProxy*>& candidates, const btVector3& from, const btVector3& to,
                    const RayQuery& query, RayHit& hit) const;
  // Counts the sub-steps' action phases; true while the actions run (the broadphase stands still).
  long long actionPhase = 0;
  bool inActions = false;

  // The collider behind a Bullet object (and compound child), or nullptr.
  ColliderRecord* ColliderAt(const btCollisionObject* object, int childIndex) const;
  static BodyRecord* BodyOf(const Rigidbody& component);
  static ColliderRecord* RecordOf(const Collider& component);
  // Actions run at the start of every sub-step, before gravity and contacts are integrated, so
  // that what they do to a body is part of that sub-step's motion (wheels).
  void AddSubstepAction(btActionInterface* action) { substepActions_.push_back(action); }
  void RemoveSubstepAction(btActionInterface* action) { std::erase(substepActions_, action); }
  // Re-filters every object after a change of the collision matrix.
  void RefilterAll();
  bool PairWanted(const Proxy& a, const Proxy& b) const;

  DynamicsWorld& dynamics() { return *dynamics_; }
  LayerTable layers;
  int substeps = 2;
  bool queriesHitTriggers = false;
  bool suppressCallbacks = false;    // at program end: no callbacks at all
  const Scene* unloading = nullptr;  // while a scene unloads its own objects hear nothing
  long long stepCount = 0;

 private:
  struct PairKey {
    std::uint64_t a, b;  // collider ids, a < b
    auto operator<=>(const PairKey&) const = default;
  };
  struct PairHash {
    std::size_t operator()(const PairKey& k) const {
      std::uint64_t h = k.a * 0x9E3779B97F4A7C15ull ^ (k.b + 0x632BE59BD9B4E019ull + (k.a << 6) + (k.a >> 2));
      return static_cast<std::size_t>(h ^ (h >> 31));
    }
  };
  struct PairState {
    bool trigger = false;
    bool enteredA = false, enteredB = false;  // the enter reached that side
  };
  struct RawPoint {
    btVector3 onA, onB, normalOnB;  // normalOnB points from b toward a
    btScalar distance;
  };
  struct StepContact {
    bool trigger = false;
    int substep = -1;  // the sub-step whose points are kept (the first that saw the pair)
    std::vector<RawPoint> points;
    btVector3 impulseOnA{0, 0, 0};
  };
  enum class Phase { Enter, Stay, Exit };

  // world_sync.cpp
  void PollChanges();
  bool ResolveCollider(ColliderRecord& c);
  void DetachCollider(ColliderRecord& c);
  void BuildShape(ColliderRecord& c);
  void RebuildBody(BodyRecord& b);
  void CreateBody(BodyRecord& b);
  void AddToWorld(BodyRecord& b);
  void RemoveFromWorld(BodyRecord& b);
  void AddToWorld(ColliderRecord& c);
  void RemoveFromWorld(ColliderRecord& c);
  void ApplySettings(BodyRecord& b);
  void PushPoses();
  void PullPoses();
  void PlaceBodyTriggers();
  void WakeTouching(const btCollisionObject* object);
  BodyRecord* OwnerFor(const Collider& component) const;
  btTransform BodyFrame(const BodyRecord& b) const;
  btTransform ColliderPose(const ColliderRecord& c) const;

  // world_contacts.cpp
  void CollectContacts(int substep);
  void DeliverStepEvents();
  void DeliverExitsOf(ColliderRecord& removed);
  void Deliver(std::uint64_t selfId, std::uint64_t otherId, bool trigger, Phase phase, const StepContact* contact,
               bool selfIsA);
  ColliderRecord* FindCollider(std::uint64_t id) const;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<DynamicsWorld> dynamics_;
  std::unique_ptr<btCollisionShape> placeholder_;  // the shape of a body without solid colliders

  RecordList<BodyRecord> bodies_;
  RecordList<ColliderRecord> colliders_;
  std::uint64_t nextId_ = 1;
  bool structureDirty_ = false;

  std::vector<btActionInterface*> substepActions_;
  std::vector<std::pair<int, BodyRecord*>> moving_;  // scratch for PullPoses
  std::vector<BodyAttachment*> attachmentsDue_;      // scratch for Step
  // Callbacks go out in the order of the pairs' keys, whatever order the tables keep.
  std::unordered_map<PairKey, PairState, PairHash> pairs_;
  // This step's touching pairs: the first stepContactCount_ of stepContacts_ (the rest are kept
  // for their points' storage), found through stepIndex_.
  std::vector<std::pair<PairKey, StepContact>> stepContacts_;
  std::size_t stepContactCount_ = 0;
  std::unordered_map<PairKey, std::size_t, PairHash> stepIndex_;
  StepContact& StepContactOf(const PairKey& key);
  void ClearStepContacts();
  const StepContact* FindStepContact(const PairKey& key) const;
};

}  // namespace engine::physics_internal
