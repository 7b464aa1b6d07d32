// Keeping Bullet's objects in step with the components and the Transforms.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine::physics_internal {
namespace {

// Mirrored scales count as positive and a zero scale becomes 1e-4, so no shape collapses.
// PollChanges compares this same result with builtScale, so a flip from 2 to -2 does not rebuild
// the shape.
Vector3 AbsScale(const Transform& t) {
  const Vector3 s = glm::abs(t.lossyScale());
  return glm::max(s, Vector3(1e-4f));
}

// One cell needs two samples each way, so 0 or 1 columns count as 2. The sample array, the Bullet
// shape and SameShape all use these clamped sizes and must agree on them.
int GridColumns(const ColliderShape& s) { return std::max(2, s.columns); }
int GridRows(const ColliderShape& s) { return std::max(2, s.rows); }
float GridCell(const ColliderShape& s) { return std::max(1e-3f, std::abs(s.cellSize)); }

// A heightfield's samples as Bullet reads them: exactly rows * columns, missing or non-finite
// ones 0 (as HeightGridAt reads them).
float SampleOf(const std::vector<float>* heights, std::size_t i) {
  const float h = heights && i < heights->size() ? (*heights)[i] : 0.0f;
  return std::isfinite(h) ? h : 0.0f;
}

std::vector<float> HeightSamples(const ColliderShape& s) {
  std::vector<float> out(static_cast<std::size_t>(GridColumns(s)) * static_cast<std::size_t>(GridRows(s)));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = SampleOf(s.heights, i);
  return out;
}

// Bullet's heightfield in a box a little larger than the grid: a ray straight down an outer
// edge of the grid runs exactly along the side of the box, which the broadphase counts as a miss.
class TerrainShape : public btHeightfieldTerrainShape {
 public:
  using btHeightfieldTerrainShape::btHeightfieldTerrainShape;
  // The pad is added after the base class has applied pose and scaling, so it stays 0.01 world
  // units whatever the cell size.
  void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
    btHeightfieldTerrainShape::getAabb(t, aabbMin, aabbMax);
    const btVector3 pad(0.01f, 0.01f, 0.01f);
    aabbMin -= pad;
    aabbMax += pad;
  }
};

// Bullet keeps the pointer to the heights and copies nothing, so the vector must outlive the shape
// and must not be resized meanwhile.
std::unique_ptr<btCollisionShape> MakeHeightfield(const ColliderShape& s, const std::vector<float>& heights,
                                                  float lowest, float highest, const Vector3& scale) {
  auto field = std::make_unique<TerrainShape>(GridColumns(s), GridRows(s), heights.data(), lowest, highest, 1, false);
  const float cell = GridCell(s);
  // The grid is built with a spacing of 1 and scaled to size: a cell of 2 under a scale of 3 puts
  // the columns 6 units apart.
  field->setLocalScaling(btVector3(cell * scale.x, scale.y, cell * scale.z));
  // Coarse height ranges per block of cells: long rays skip the blocks they pass over.
  field->buildAccelerator();
  return field;
}

// Reads only the copies held in the record, so BuildShape has to fill those first. Sizes are
// floored, which keeps a zero-sized collider a small valid shape.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderRecord& c, const Vector3& scale) {
  const ColliderShape& s = c.built;
  const std::vector<Vector3>& points = c.builtPoints;
  switch (s.kind) {
    case ColliderShape::Kind::Heightfield: return MakeHeightfield(s, c.builtHeights, c.lowest, c.highest, scale);
    case ColliderShape::Kind::Box: {
      // Bullet wants half extents: a size of 2 under a scale of 3 gives 3. With a smallest half
      // extent of 0.02 the margin below becomes 0.005 instead of 0.04.
      const Vector3 half = glm::max(glm::abs(s.size) * scale * 0.5f, Vector3(0.005f));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps the margin inside a box; a thin box needs a thin margin.
      box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
      return box;
    }
    // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 under scale (1, 2, 3)
    // becomes 1.5.
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(
          std::max(0.005f, std::abs(s.radius) * std::max({scale.x, scale.y, scale.z})));
    case ColliderShape::Kind::Capsule: {
      // The radius follows the larger of the two scales across the axis, the height the scale
      // along it. The height includes both caps while Bullet wants only the part between them:
      // radius 0.5 and height 2 leave a cylinder of 1, and height 0.8 leaves 0, which is a sphere.
      const int axis = std::clamp(s.direction, 0, 2);
      float across = 0;
      for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
      const float r = std::max(0.005f, std::abs(s.radius) * across);
      const float cylinder = std::max(0.0f, std::abs(s.height) * scale[axis] - 2 * r);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
    case ColliderShape::Kind::ConvexHull: {
      auto hull = std::make_unique<btConvexHullShape>();
      // The scale goes into the points themselves. Passing false puts off the bounding box, so
      // recalcLocalAabb must run once after the last point.
      for (const Vector3& p : points) hull->addPoint(ToBt(p * scale), false);
      if (points.empty()) hull->addPoint(btVector3(0, 0, 0), false);
      hull->recalcLocalAabb();
      hull->setMargin(0.01f);
      return hull;
    }
  }
  return std::make_unique<btSphereShape>(0.5f);
}

// Tells whether the component still describes the shape that was built. Hull points are compared
// by value with the stored copy, so points edited in place are noticed too.
bool SameShape(const ColliderRecord& c, const ColliderShape& s) {
  if (s.kind != c.built.kind) return false;
  if (s.kind == ColliderShape::Kind::ConvexHull) return s.points && *s.points == c.builtPoints;
  // BuildShape leaves no pointers in `built`, so they are cleared here on both sides; otherwise a
  // set pointer alone would look like a change.
  ColliderShape a = s, b = c.built;
  a.points = b.points = nullptr;
  a.heights = b.heights = nullptr;
  if (s.kind == ColliderShape::Kind::Heightfield) {
    // Sizes as built (clamped), so that an out-of-range value does not rebuild every step.
    a.columns = GridColumns(a);
    a.rows = GridRows(a);
    a.cellSize = GridCell(a);
    return a == b;  // the heights' count of changes among the rest
  }
  return a == b;
}

// The layer is used as a shift count on 32-bit masks, so it must stay within 0..31; 40 becomes 31.
int ClampLayer(int layer) { return std::clamp(layer, 0, 31); }

}  // namespace

// --- structure --------------------------------------------------------------------------------

void WorldImpl::Flush() {
  if (!structureDirty_) return;
  structureDirty_ = false;
  // Bodies first: a collider's owner must exist before the collider is resolved.
  for (BodyRecord* b : bodies_)
    if (!b->body) CreateBody(*b);
  // CreateBody marks the colliders below a new body dirty, so they find their new owner in this
  // same pass.
  for (ColliderRecord* c : colliders_)
    if (c->dirty) ResolveCollider(*c);
  // Comes last because resolving a collider marks its owner's shape dirty: a body that gains five
  // colliders is put together once, not five times.
  for (BodyRecord* b : bodies_)
    if (b->shapeDirty) RebuildBody(*b);
}

// Walks from the collider's own object up through its parents, so the nearest body wins. A
// Rigidbody whose Bullet body does not exist yet is passed over, hence the order in Flush.
BodyRecord* WorldImpl::OwnerFor(const Collider& component) const {
  for (const GameObject* o = &component.gameObject(); o; o = o->parent())
    for (const auto& comp : o->components())
      if (const auto* rb = dynamic_cast<const Rigidbody*>(comp.get()))
        if (BodyRecord* r = *rb->record_; r && r->body) return r;
  return nullptr;
}

// Makes a bare body with a mass of 1 and no shape. It does not enter the world here: RebuildBody
// first gives it a compound and its real settings.
void WorldImpl::CreateBody(BodyRecord& b) {
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, nullptr);
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b);
  b.body->setLinearVelocity(ToBt(b.component->pending_.velocity));
  b.body->setAngularVelocity(ToBt(b.component->pending_.angularVelocity));
  // Colliders below may have been static or part of a body further up until now.
  for (Collider* c : b.gameObject().GetComponentsInChildren<Collider>(true))
    if (ColliderRecord* r = *c->record_) r->dirty = true;
  // Set even when there are no colliders below, so that such a body still goes through RebuildBody
  // and enters the world.
  b.shapeDirty = true;
}

// Takes the snapshot of the component that PollChanges later compares against, then builds the
// shape from it. The collider must be detached first, because the old shape is destroyed here
// while a world object or compound could still point to it.
void WorldImpl::BuildShape(ColliderRecord& c) {
  const Collider& comp = *c.component;
  c.shape.reset();  // before the heights it may read go
  c.built = comp.shape();
  c.builtPoints = c.built.points ? *c.built.points : std::vector<Vector3>{};
  c.built.points = nullptr;
  c.builtHeights.clear();
  c.shapeOffset = Vector3(0);
  if (c.built.kind == ColliderShape::Kind::Heightfield) {
    c.builtHeights = HeightSamples(c.built);
    c.built.columns = GridColumns(c.built);
    c.built.rows = GridRows(c.built);
    c.built.cellSize = GridCell(c.built);
    // The clamped grid has at least 2 x 2 samples, so both iterators point at real elements.
    const auto [lo, hi] = std::minmax_element(c.builtHeights.begin(), c.builtHeights.end());
    c.lowest = *lo;
    c.highest = *hi;
    // Bullet puts the shape's origin half-way between its lowest and highest height.
    c.shapeOffset = {0, (c.lowest + c.highest) * 0.5f, 0};
  }
  c.built.heights = nullptr;
  c.builtScale = AbsScale(comp.transform());
  c.builtCenter = comp.center;
  c.trigger = comp.isTrigger;
  c.layer = ClampLayer(comp.gameObject().layer);
  c.friction = comp.friction;
  c.bounciness = comp.bounciness;
  c.shape = MakeShape(c, c.builtScale);
  // This is the way back from a Bullet shape to its record; the ray casts depend on it for
  // compound children and terrain.
  c.shape->setUserPointer(&c);
}

// A solid collider with an owner becomes a child of that body's compound and has no collision
// object of its own. Triggers, and colliders without an owner, get their own object in the world.
// The old ties are cut first, while c.body and c.shape still name what was attached.
bool WorldImpl::ResolveCollider(ColliderRecord& c) {
  DetachCollider(c);
  BuildShape(c);
  // A heightfield is concave: Bullet simulates it only as static scenery, never as part of a body.
  BodyRecord* owner = c.built.kind == ColliderShape::Kind::Heightfield ? nullptr : OwnerFor(*c.component);
  c.body = owner;
  c.dirty = false;
  if (owner && !c.trigger) {
    owner->solids.push_back(&c);
    owner->shapeDirty = true;
    return true;
  }
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  c.object->setUserPointer(&c);
  c.object->setFriction(c.friction);
  c.object->setRestitution(c.bounciness);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still finds the overlaps of such an object but does not push anything away from it.
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object->setCollisionFlags(flags);
  const Transform& t = c.gameObject().transform;
  // Recorded now so that the next PushPoses does not take the first placement for a move.
  c.lastPosition = t.position();
  c.lastRotation = t.rotation();
  const btTransform pose = ColliderPose(c);
  c.object->setWorldTransform(pose);
  if (owner) {
    // A trigger rides on its body; it keeps looking while the body sleeps.
    owner->triggers.push_back(&c);
    c.relative = BodyFrame(*owner).inverse() * pose;
    c.object->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Bullet tests a pair when either side is awake, so a sleeping static collider does not keep
    // resting bodies busy.
    c.object->forceActivationState(ISLAND_SLEEPING);
  }
  AddToWorld(c);
  return true;
}

// Undoes ResolveCollider but leaves the shape alive. For a collider that was never attached it
// only sets the dirty flag. The object leaves the world before it is destroyed, since Bullet holds
// plain pointers.
void WorldImpl::DetachCollider(ColliderRecord& c) {
  structureDirty_ = true;
  if (c.object) {
    RemoveFromWorld(c);
    c.object.reset();
  }
  if (BodyRecord* b = c.body) {
    std::erase(b->triggers, &c);
    // The count tells whether this was a solid part of the body. If so, the body stays out of the
    // world until RebuildBody puts it back.
    if (std::erase(b->solids, &c) > 0) {
      // The compound must not keep a shape that is about to go.
      RemoveFromWorld(*b);
      if (b->compound && c.shape) b->compound->removeChildShape(c.shape.get());
      b->shapeDirty = true;
    }
    c.body = nullptr;
  }
}

// Builds a fresh compound from the body's solid colliders. The body is out of the world meanwhile,
// because the broadphase entry and the contacts belong to the old shape.
void WorldImpl::RebuildBody(BodyRecord& b) {
  RemoveFromWorld(b);
  // Must be read before BodyFrame, which uses it. Bullet takes a body's origin as its centre of
  // mass, so the children are placed relative to that point.
  b.com = b.component->centerOfMass;
  const btTransform frame = BodyFrame(b);
  const btTransform toBody = frame.inverse();
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
  b.layerBits = 0;
  for (std::size_t i = 0; i < b.solids.size(); ++i) {
    ColliderRecord& c = *b.solids[i];
    c.relative = toBody * ColliderPose(c);
    c.childIndex = static_cast<int>(i);
    compound->addChildShape(c.relative, c.shape.get());
    // One bit per layer in use: colliders on layers 0 and 3 give 9.
    b.layerBits |= 1u << c.layer;
  }
  // The offsets of the triggers hang on the same frame, so a changed centre of mass shifts them as
  // well.
  for (ColliderRecord* c : b.triggers) c->relative = toBody * ColliderPose(*c);
  if (b.solids.empty()) {
    // A body without solid colliders still falls; it touches nothing (layerBits is 0).
    if (!placeholder_) placeholder_ = std::make_unique<btSphereShape>(0.05f);
    compound->addChildShape(btTransform::getIdentity(), placeholder_.get());
  }
  // The body is switched to the new compound before the assignment below frees the old one.
  b.body->setCollisionShape(compound.get());
  b.compound = std::move(compound);
  // Needs the new compound and the solids in place, since inertia and sweep thresholds are worked
  // out from them.
  ApplySettings(b);
  b.body->setWorldTransform(frame);
  // Setting both poses keeps the rebuild from being read as motion.
  b.body->setInterpolationWorldTransform(frame);
  const Transform& t = b.gameObject().transform;
  b.lastPosition = t.position();
  b.lastRotation = t.rotation();
  b.shapeDirty = false;
  AddToWorld(b);
}

// Copies the component's values into the record, where PollChanges compares them, and hands them
// to Bullet. Mass comes before gravity because Bullet stores gravity as a force, worked out from
// the mass at the time of the call.
void WorldImpl::ApplySettings(BodyRecord& b) {
  const Rigidbody& rb = *b.component;
  const bool wasKinematic = b.kinematic;
  b.mass = rb.mass;
  b.kinematic = rb.isKinematic;
  b.gravity = rb.useGravity;
  b.drag = rb.drag;
  b.angularDrag = rb.angularDrag;
  b.freezeRotation = rb.freezeRotation;
  btRigidBody& body = *b.body;
  // Bullet reads a mass of 0 as static, so a zero or negative mass becomes 0.001 to keep the body
  // dynamic.
  const float mass = rb.mass > 0 ? rb.mass : 1e-3f;
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));  // (this marks it static; the flags below say kinematic)
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Bullet turns a zero inertia into a zero inverse, so a body with frozen rotation cannot be
    // turned by torque.
    btVector3 inertia(0, 0, 0);
    if (!b.freezeRotation) {
      if (b.solids.empty()) {
        // The placeholder sphere is not measured; a mass of 2 simply gives 0.2 about each axis.
        inertia = btVector3(1, 1, 1) * (0.1f * mass);
      } else {
        b.compound->calculateLocalInertia(mass, inertia);
      }
    }
    body.setMassProps(mass, inertia);
    body.setCollisionFlags(flags);
    if (wasKinematic) {
      // Let go, it starts from rest: the motion it was carried with is not its own.
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
    }
    // The forced call is needed because the ordinary setter does not leave DISABLE_DEACTIVATION,
    // the state a kinematic body was in.
    body.forceActivationState(b.neverSleep ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.activate(true);
  }
  body.updateInertiaTensor();
  if (b.gravity) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(dynamics_->getGravity());
  } else {
    // Without this flag, adding the body to the world would give it the world's gravity again.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  // Bullet multiplies velocity by (1 - damping)^dt, so this makes it decay as exp(-drag * dt)
  // whatever the step length. A drag of 1 gives a damping of about 0.63 and leaves 37% of the
  // speed after a second.
  body.setDamping(std::clamp(1.0f - std::exp(-b.drag), 0.0f, 1.0f),
                  std::clamp(1.0f - std::exp(-b.angularDrag), 0.0f, 1.0f));
  body.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
  // A Bullet body has one friction and one bounciness, so the first solid collider speaks for the
  // whole body; PollChanges follows the same rule.
  const ColliderRecord* first = b.solids.empty() ? nullptr : b.solids.front();
  body.setFriction(first ? first->friction : 0.6f);
  body.setRestitution(first ? first->bounciness : 0.0f);
  body.setSleepingThresholds(0.1f, 0.1f);
  if (!b.solids.empty()) {
    // Sweeps only when a sub-step moves the body further than half its thinnest side.
    btVector3 lo, hi;
    b.compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    // For a body of 1 x 1 x 0.2, margins aside, the threshold is 0.1 and the swept sphere has a
    // radius of 0.05.
    const float thin = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
    body.setCcdMotionThreshold(thin);
    body.setCcdSweptSphereRadius(0.5f * thin);
  }
}

void WorldImpl::AddToWorld(BodyRecord& b) {
  if (b.inWorld || !b.body) return;
  // Everything is added with group 1 and a full mask, so these filter bits alone keep no two
  // objects apart.
  dynamics_->addRigidBody(b.body.get(), 1, -1);
  b.inWorld = true;
}

void WorldImpl::RemoveFromWorld(BodyRecord& b) {
  if (!b.inWorld) return;
  // Has to come before the removal, which drops the contacts that WakeTouching searches.
  WakeTouching(b.body.get());
  dynamics_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

void WorldImpl::AddToWorld(ColliderRecord& c) {
  if (c.inWorld || !c.object) return;
  dynamics_->addCollisionObject(c.object.get(), 1, -1);
  c.inWorld = true;
  if (c.built.kind == ColliderShape::Kind::Heightfield) dynamics_->terrains.push_back(c.object.get());
}

void WorldImpl::RemoveFromWorld(ColliderRecord& c) {
  if (!c.inWorld) return;
  WakeTouching(c.object.get());
  dynamics_->removeCollisionObject(c.object.get());
  c.inWorld = false;
  std::erase(dynamics_->terrains, c.object.get());
}

// Wakes whatever shares a contact record with the object. Bullet keeps such a record once the
// pair's boxes overlap, so near neighbours may wake too. A plain activate() leaves static and
// kinematic objects as they are.
void WorldImpl::WakeTouching(const btCollisionObject* object) {
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (m->getBody0() == object) const_cast<btCollisionObject*>(m->getBody1())->activate();
    if (m->getBody1() == object) const_cast<btCollisionObject*>(m->getBody0())->activate();
  }
}

// --- changes made through the components ------------------------------------------------------

void WorldImpl::PollChanges() {
  // Compares each record with its component. Changes to the shape, centre, scale or trigger flag
  // only mark the record dirty and leave the work to Flush; layer and surface values are handled
  // in place where possible.
  for (ColliderRecord* cp : colliders_) {
    ColliderRecord& c = *cp;
    if (c.dirty) {
      structureDirty_ = true;
      continue;
    }
    const Collider& comp = *c.component;
    if (comp.isTrigger != c.trigger || comp.center != c.builtCenter || !SameShape(c, comp.shape()) ||
        AbsScale(comp.transform()) != c.builtScale) {
      c.dirty = true;
      structureDirty_ = true;
      continue;
    }
    const int layer = ClampLayer(comp.gameObject().layer);
    if (layer != c.layer) {
      // A collider with its own object is taken out and put back so that its pairs are formed
      // anew. A solid part of a body needs a rebuild instead, because layerBits is gathered only
      // there.
      c.layer = layer;
      if (c.object) {
        RemoveFromWorld(c);
        AddToWorld(c);
      } else if (c.body) {
        c.body->shapeDirty = true;
        structureDirty_ = true;
      }
    }
    if (comp.friction != c.friction || comp.bounciness != c.bounciness) {
      c.friction = comp.friction;
      c.bounciness = comp.bounciness;
      if (c.object) {
        c.object->setFriction(c.friction);
        c.object->setRestitution(c.bounciness);
      } else if (c.body && c.body->body && !c.body->solids.empty() && c.body->solids.front() == &c) {
        c.body->body->setFriction(c.friction);
        c.body->body->setRestitution(c.bounciness);
      }
    }
  }
  for (BodyRecord* bp : bodies_) {
    BodyRecord& b = *bp;
    // A body waiting for a rebuild gets its settings there anyway.
    if (!b.body || b.shapeDirty) continue;
    const Rigidbody& rb = *b.component;
    // A new centre of mass moves the body's frame and with it every child's offset, so it takes a
    // rebuild; mass, drag and the like can be applied to the body as it stands.
    if (rb.isKinematic != b.kinematic || rb.centerOfMass != b.com) {
      b.shapeDirty = true;
      structureDirty_ = true;
    } else if (rb.mass != b.mass || rb.useGravity != b.gravity || rb.drag != b.drag ||
               rb.angularDrag != b.angularDrag || rb.freezeRotation != b.freezeRotation) {
      ApplySettings(b);
    }
  }
}

// --- poses ------------------------------------------------------------------------------------

btTransform WorldImpl::BodyFrame(const BodyRecord& b) const {
  // The centre of mass is turned with the object but not scaled. An unrotated object at (0, 5, 0)
  // with com (0, 1, 0) puts Bullet's origin at (0, 6, 0); PullPoses does the reverse.
  const Transform& t = b.gameObject().transform;
  const Quaternion r = t.rotation();
  return btTransform(ToBt(r), ToBt(t.position() + r * b.com));
}

btTransform WorldImpl::ColliderPose(const ColliderRecord& c) const {
  const Transform& t = c.gameObject().transform;
  // The offset goes in before the transform so that it is scaled like the heights: 6 under a
  // vertical scale of 2 becomes 12.
  return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(c.builtCenter + c.shapeOffset)));
}

void WorldImpl::PushPoses() {
  for (BodyRecord* bp : bodies_) {
    BodyRecord& b = *bp;
    if (!b.inWorld) continue;
    btRigidBody& body = *b.body;
    const Transform& t = b.gameObject().transform;
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    // The comparison can be exact because the last pose was itself read from the Transform, so an
    // untouched one gives equal values.
    const bool moved = p != b.lastPosition || q != b.lastRotation;
    if (moved || b.kinematic) {
      const btTransform frame = BodyFrame(b);
      // A kinematic body gets its pose on every call and keeps its old interpolation pose, from
      // whose difference Bullet works out the velocity it passes on to what it touches.
      body.setWorldTransform(frame);
      if (!b.kinematic) {
        // Moved from outside: a teleport, not a motion.
        body.setInterpolationWorldTransform(frame);
        body.activate(true);
        WakeTouching(&body);
      }
      b.lastPosition = p;
      b.lastRotation = q;
    }
    if (!b.kinematic && (!b.pendingForce.isZero() || !b.pendingTorque.isZero())) {
      body.applyCentralForce(b.pendingForce);
      body.applyTorque(b.pendingTorque);
      body.activate(true);
    }
    // Cleared for kinematic bodies too, so a force given to one is dropped rather than saved for
    // its release. A body outside the world was skipped above and keeps its own.
    b.pendingForce.setZero();
    b.pendingTorque.setZero();
    b.preVelocity = body.getLinearVelocity();
    b.preAngular = body.getAngularVelocity();
    b.preCom = body.getCenterOfMassPosition();
  }
  for (ColliderRecord* cp : colliders_) {
    ColliderRecord& c = *cp;
    // Triggers that belong to a body are left to PlaceBodyTriggers, which follows the Bullet body
    // and not the Transform.
    if (!c.inWorld || c.body) continue;
    const Transform& t = c.gameObject().transform;
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    if (p == c.lastPosition && q == c.lastRotation) continue;
    c.object->setWorldTransform(ColliderPose(c));
    // Refreshes the broadphase box at once, so that rays and the pair search look for the collider
    // at its new place.
    dynamics_->updateSingleAabb(c.object.get());
    WakeTouching(c.object.get());
    c.lastPosition = p;
    c.lastRotation = q;
  }
  PlaceBodyTriggers();
}

void WorldImpl::PlaceBodyTriggers() {
  for (BodyRecord* bp : bodies_) {
    if (!bp->inWorld) continue;
    for (ColliderRecord* c : bp->triggers)
      if (c->object) c->object->setWorldTransform(bp->body->getWorldTransform() * c->relative);
  }
}

void WorldImpl::PullPoses() {
  // Parents first: a child's world pose is written through its parent's matrix.
  moving_.clear();
  for (BodyRecord* bp : bodies_) {
    BodyRecord& b = *bp;
    // Kinematic bodies take their pose from the Transform, and sleeping ones have not moved, so
    // neither is written back.
    if (!b.inWorld || b.kinematic || !b.body->isActive()) continue;
    int depth = 0;
    // A root object has depth 0 and its child 1.
    for (const GameObject* o = b.gameObject().parent(); o; o = o->parent()) ++depth;
    moving_.emplace_back(depth, &b);
  }
  const auto shallower = [](const auto& x, const auto& y) { return x.first < y.first; };
  // Usually all roots: already in order, and a stable sort would still take a buffer every step.
  if (!std::is_sorted(moving_.begin(), moving_.end(), shallower))
    std::stable_sort(moving_.begin(), moving_.end(), shallower);
  for (auto& [depth, b] : moving_) {
    const btTransform& w = b->body->getWorldTransform();
    const Quaternion q = FromBt(w.getRotation());
    Transform& t = b->gameObject().transform;
    // Takes the turned centre of mass off again: a body origin of (0, 6, 0) with com (0, 1, 0) and
    // no rotation gives back (0, 5, 0).
    t.SetPosition(FromBt(w.getOrigin()) - q * b->com);
    t.SetRotation(q);
  }
  // Read back once all are written: world poses go through the parents' matrices.
  for (auto& [depth, b] : moving_) {
    const Transform& t = b->gameObject().transform;
    // Stores what the Transform returns, not what was written: rounding through a parent's matrix
    // would otherwise look like an outside move in PushPoses and count as a teleport.
    b->lastPosition = t.position();
    b->lastRotation = t.rotation();
  }
}

}  // namespace engine::physics_internal
