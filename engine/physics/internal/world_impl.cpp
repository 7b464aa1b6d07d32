/*
 * Owns the Bullet world and the records that tie rigidbody and collider components to it, and
 * drives the fixed step. Registering a component only creates a record and marks work for the next
 * flush, which Step runs before simulating. User pointers lead from Bullet objects back to
 * records, and both pair filters and contact lookup rely on them. Pairs are filtered twice, by
 * PairWanted for whole objects and by ChildPairFilter for children of compounds. Contacts are
 * gathered after each sub-step, but callbacks go out only once the whole step is done.
 */
#include "engine/physics/internal/world_impl.hpp"

#include <bit>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine::physics_internal {
namespace {

// Compound children carry their collider in the shape's user pointer: pairs of children on
// layers that ignore each other are skipped inside a body pair that the broadphase let through.
bool ChildPairFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
  const auto* a = static_cast<const ColliderRecord*>(s0->getUserPointer());
  const auto* b = static_cast<const ColliderRecord*>(s1->getUserPointer());
  // Bullet keeps this callback in a global, so the world has to be found through the records.
  // Shapes without a record are let through.
  if (!a || !b || a->world != b->world) return true;
  return a->world->layers.Collide(a->layer, b->layer);
}

class OverlapFilter : public btOverlapFilterCallback {
 public:
  explicit OverlapFilter(const WorldImpl& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // An object's user pointer is read as a Proxy, whose kind then tells the record type; a
    // compound child's shape holds a ColliderRecord directly.
    const auto* a = static_cast<const Proxy*>(o0->getUserPointer());
    const auto* b = static_cast<const Proxy*>(o1->getUserPointer());
    if (!a || !b) {
      // Objects without a record fall back on Bullet's own group and mask test, which both sides
      // must pass.
      return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
             (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
    }
    return world_.PairWanted(*a, *b);
  }

 private:
  const WorldImpl& world_;
};

// Bullet's dispatcher warns on stdout about pairs of static objects; our filter decides which
// pairs exist (a trigger on a kinematic body meets static scenery on purpose).
class QuietDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    // Two sleeping or static objects need no new contacts; one active object is enough to go on.
    if (!a->isActive() && !b->isActive()) return false;
    return a->checkCollideWith(b) && b->checkCollideWith(a);
  }
};

// A common view of a body and a lone collider, so that PairWanted needs no case for each
// combination.
struct Side {
  const BodyRecord* body = nullptr;
  bool dynamic = false;
  bool trigger = false;
  std::uint32_t layers = 0;
};

Side Describe(const Proxy& p) {
  Side s;
  if (p.kind == Proxy::Kind::Body) {
    const auto& b = static_cast<const BodyRecord&>(p);
    s.body = &b;
    s.dynamic = !b.kinematic;
    s.layers = b.layerBits;
  } else {
    const auto& c = static_cast<const ColliderRecord&>(p);
    s.body = c.body;
    // A trigger on a kinematic body has a body but is not dynamic; PairWanted treats the two facts
    // separately.
    s.dynamic = c.body && !c.body->kinematic;
    s.trigger = c.trigger;
    // Layer 4 becomes bit 4, value 16, to match the bit sets of bodies.
    s.layers = 1u << c.layer;
  }
  return s;
}

}  // namespace

// --- layers -----------------------------------------------------------------------------------

LayerTable::LayerTable() {
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  // At the start all layers collide with each other.
  collides.fill(0xffffffffu);
}

// Takes the lowest set bit, adds that layer's row, then clears the bit. For bits 10010 in binary
// it joins rows 1 and 4; for 0 it returns 0.
std::uint32_t LayerTable::CollidingWith(std::uint32_t bits) const {
  std::uint32_t out = 0;
  for (; bits; bits &= bits - 1) out |= collides[static_cast<std::size_t>(std::countr_zero(bits))];
  return out;
}

// --- the world --------------------------------------------------------------------------------

WorldImpl::WorldImpl()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<QuietDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      filter_(std::make_unique<OverlapFilter>(*this)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
  // These two are Bullet globals shared by all worlds, which is why ChildPairFilter compares the
  // records' worlds.
  gCompoundChildShapePairCallback = &ChildPairFilter;
  gCompoundCompoundChildShapePairCallback = &ChildPairFilter;
  dynamics_->setGravity(btVector3(0, -9.81f, 0));
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static objects are few to move and cheap to refresh by hand (see PushPoses).
  dynamics_->setForceUpdateAllAabbs(false);
}

// Bullet keeps raw pointers to the objects, so they leave the dynamics world before the records
// that own them are cleared.
WorldImpl::~WorldImpl() {
  // Components left registered (the engine is torn down) just lose their Bullet side.
  for (BodyRecord* b : bodies_) {
    // Walks a copy, as an attachment may take itself off the list while detaching.
    for (BodyAttachment* a : std::vector<BodyAttachment*>(b->attachments)) a->DetachFromBody();
    if (b->inWorld) dynamics_->removeRigidBody(b->body.get());
    if (b->component) *b->component->record_ = nullptr;
  }
  for (ColliderRecord* c : colliders_) {
    if (c->inWorld) dynamics_->removeCollisionObject(c->object.get());
    if (c->component) *c->component->record_ = nullptr;
  }
  colliders_.Clear();
  bodies_.Clear();
}

BodyRecord* WorldImpl::BodyOf(const Rigidbody& component) { return *component.record_; }
ColliderRecord* WorldImpl::RecordOf(const Collider& component) { return *component.record_; }

GameObject& BodyRecord::gameObject() const { return component->gameObject(); }

void WorldImpl::AddBody(Rigidbody& component) {
  if (*component.record_) return;
  auto record = std::make_unique<BodyRecord>();
  record->world = this;
  record->component = &component;
  // Bodies and colliders draw on one counter that starts at 1, so no collider has id 0. The order
  // of ids also sets the order of callbacks.
  record->id = nextId_++;
  *component.record_ = record.get();
  bodies_.Add(std::move(record));
  structureDirty_ = true;
}

void WorldImpl::AddCollider(Collider& component) {
  if (*component.record_) return;
  auto record = std::make_unique<ColliderRecord>();
  record->world = this;
  record->component = &component;
  record->id = nextId_++;
  *component.record_ = record.get();
  colliders_.Add(std::move(record));
  structureDirty_ = true;
}

// Attachments go first, while the Bullet body still exists. A second call finds no record and does
// nothing.
void WorldImpl::RemoveBody(Rigidbody& component) {
  BodyRecord* b = *component.record_;
  if (!b) return;
  for (BodyAttachment* a : std::vector<BodyAttachment*>(b->attachments)) a->DetachFromBody();
  b->attachments.clear();
  RemoveFromWorld(*b);
  // Its colliders stay registered: they find their new owner (or none) at the next flush.
  std::vector<ColliderRecord*> members = b->solids;
  members.insert(members.end(), b->triggers.begin(), b->triggers.end());
  for (ColliderRecord* c : members) {
    DetachCollider(*c);
    c->dirty = true;
  }
  component.pending_ = {};
  *component.record_ = nullptr;
  bodies_.Remove(*b);
  structureDirty_ = true;
}

void WorldImpl::RemoveCollider(Collider& component) {
  ColliderRecord* c = *component.record_;
  // The exit callbacks below may switch this same collider off again; the flag ends that inner
  // call at once.
  if (!c || c->removing) return;
  c->removing = true;
  // Must come before the record is detached and dropped, or Deliver could not find the collider.
  DeliverExitsOf(*c);
  DetachCollider(*c);
  *component.record_ = nullptr;
  colliders_.Remove(*c);
}

ColliderRecord* WorldImpl::FindCollider(std::uint64_t id) const { return colliders_.Find(id); }

// Maps a contact to its collider: an object of its own answers directly, a body's object through
// the compound child. An index that fits no child gives the sole solid, or nullptr if there are
// none or several.
ColliderRecord* WorldImpl::ColliderAt(const btCollisionObject* object, int childIndex) const {
  if (!object) return nullptr;
  const auto* p = static_cast<const Proxy*>(object->getUserPointer());
  if (!p) return nullptr;
  if (p->kind == Proxy::Kind::Collider) return const_cast<ColliderRecord*>(static_cast<const ColliderRecord*>(p));
  const auto& b = static_cast<const BodyRecord&>(*p);
  if (!b.compound || childIndex < 0 || childIndex >= b.compound->getNumChildShapes()) {
    // A compound of one child reports index -1 in some of Bullet's paths.
    return b.solids.size() == 1 ? b.solids.front() : nullptr;
  }
  return static_cast<ColliderRecord*>(b.compound->getChildShape(childIndex)->getUserPointer());
}

bool WorldImpl::PairWanted(const Proxy& pa, const Proxy& pb) const {
  const Side a = Describe(pa), b = Describe(pb);
  if (a.body && a.body == b.body) return false;
  // A body carries the layers of all its solids, so one matching layer lets the whole pair
  // through; ChildPairFilter then sorts out the single children.
  if ((a.layers & layers.CollidingWith(b.layers)) == 0) return false;
  // Triggers report whenever a body takes part; solids meet only when one of them is dynamic.
  if (a.trigger || b.trigger) return a.body || b.body;
  return a.dynamic || b.dynamic;
}

// Bullet asks the overlap filter when a pair is formed, so objects are taken out and put back to
// have their pairs judged by the new matrix.
void WorldImpl::RefilterAll() {
  for (BodyRecord* b : bodies_)
    if (b->inWorld) {
      RemoveFromWorld(*b);
      AddToWorld(*b);
    }
  for (ColliderRecord* c : colliders_)
    if (c->inWorld) {
      RemoveFromWorld(*c);
      AddToWorld(*c);
    }
}

// Changes are flushed before attachments act, so that they find bodies already built; poses are
// pulled before the callbacks go out.
void WorldImpl::Step(float dt) {
  bodies_.Compact();
  colliders_.Compact();
  PollChanges();
  Flush();
  // Gathered first (an attachment may detach itself or another), into a list kept between steps.
  attachmentsDue_.clear();
  for (BodyRecord* b : bodies_)
    if (b->inWorld) attachmentsDue_.insert(attachmentsDue_.end(), b->attachments.begin(), b->attachments.end());
  for (BodyAttachment* a : attachmentsDue_) a->BeforeStep(dt);
  PushPoses();
  ClearStepContacts();
  // A setting of 0 or less still gives one sub-step. With dt 0.02 and 2 sub-steps, h is 0.01.
  const int count = std::max(1, substeps);
  const btScalar h = dt / static_cast<btScalar>(count);
  int substep = 0;
  dynamics_->StepExact(
      h, count,
      [&] {
        // A new number for each sub-step lets users of the world tell one action phase from the
        // next.
        ++actionPhase;
        inActions = true;
        for (btActionInterface* a : substepActions_) a->updateAction(dynamics_.get(), h);
        inActions = false;
      },
      [&] {
        // Read right after each sub-step, because the next one updates the same manifolds. The
        // counter passes 0 first, then 1.
        CollectContacts(substep++);
        PlaceBodyTriggers();
      });
  PullPoses();
  ++stepCount;
  DeliverStepEvents();
}

}  // namespace engine::physics_internal
