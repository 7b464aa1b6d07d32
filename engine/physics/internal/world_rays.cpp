// Ray casts against the colliders, with layer masks and trigger rules.
//
// Bullet's convex ray casts lose their way on very large boxes (a ground slab of a few
// kilometres is missed at some spots), so boxes and spheres are tested exactly here, and
// terrain too (on the very triangles of TerrainCollider::HeightAt); other shapes go to Bullet. A ray that starts inside
// a collider does not hit it.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/heightfield_ray.hpp"
#include "engine/physics/internal/world_impl.hpp"

namespace engine::physics_internal {
namespace {

// A hit in world space; the normal may be off unit length until RayWalk::Finished normalizes it.
struct ShapeHit {
  btScalar fraction;
  btVector3 normal;
};

// Ray from `a` to `b` (fraction 0..1) against a box of half extents `h` around `pose`.
bool RayBox(const btVector3& a, const btVector3& b, const btTransform& pose, const btVector3& h, ShapeHit& out) {
  const btTransform inv = pose.inverse();
  // In the box's frame the box is three pairs of parallel planes. The ray is inside between the
  // latest entry and the earliest exit: from x = -5 along 10 with half extent 1, that is 0.4 to
  // 0.6.
  const btVector3 o = inv * a, d = inv.getBasis() * (b - a);
  btScalar enter = 0, exit = 1;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of planes: the ray either misses outright or is not limited by them,
    // and the division below is avoided.
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < -h[i] || o[i] > h[i]) return false;
      continue;
    }
    btScalar t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    // The entry starts at 0, so planes crossed before the start leave axis at -1. A start inside
    // the box or exactly on its face therefore ends as no hit.
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  if (axis < 0) return false;  // starts inside
  btVector3 n(0, 0, 0);
  // The normal points against the ray on the axis entered last: moving toward +x it is -x.
  n[axis] = d[axis] > 0 ? -1 : 1;
  out = {enter, pose.getBasis() * n};
  return true;
}

bool RaySphere(const btVector3& a, const btVector3& b, const btVector3& centre, btScalar r, ShapeHit& out) {
  const btVector3 d = b - a, m = a - centre;
  // Coefficients of qa*t*t + 2*qb*t + qc = 0. From (-5,0,0) to (5,0,0) with radius 1 at the origin
  // they are 100, -50 and 24, so disc is 100 and t is 0.4.
  const btScalar qa = d.dot(d), qb = m.dot(d), qc = m.dot(m) - r * r;
  // A ray of no length is refused too, as qa is the divisor below.
  if (qc <= 0 || qa < 1e-12f) return false;  // starts inside
  const btScalar disc = qb * qb - qa * qc;
  if (disc < 0) return false;
  const btScalar t = (-qb - std::sqrt(disc)) / qa;
  // The smaller root is the entry point. Below 0 the sphere lies behind the start, above 1 beyond
  // the end.
  if (t < 0 || t > 1) return false;
  out = {t, (m + d * t).normalized()};
  return true;
}

// Bullet's own ray test for one shape, for the shapes not handled above.
struct SingleShapeResult : btCollisionWorld::RayResultCallback {
  // Picks Bullet's GJK convex cast over its default subsimplex one.
  SingleShapeResult() { m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      // Some shapes report the normal in their own frame; basis turns it to world space, so
      // RayShape must set it before the test.
      normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
      hit = true;
    }
    return m_closestHitFraction;
  }
  btMatrix3x3 basis;
  btVector3 normal{0, 1, 0};
  bool hit = false;
};

bool RayShape(const btVector3& a, const btVector3& b, const btCollisionObject* object, const btCollisionShape* shape,
              const btTransform& pose, ShapeHit& out) {
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      // The extents with margin are the box's full size, since Bullet keeps the margin inside it.
      return RayBox(a, b, pose, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), out);
    case SPHERE_SHAPE_PROXYTYPE:
      return RaySphere(a, b, pose.getOrigin(), static_cast<const btSphereShape*>(shape)->getRadius(), out);
    case TERRAIN_SHAPE_PROXYTYPE: {
      const auto* record = static_cast<const ColliderRecord*>(shape->getUserPointer());
      return record && RayHeightfield(a, b, pose, *static_cast<const btHeightfieldTerrainShape*>(shape), *record,
                                      out.fraction, out.normal);
    }
    default: {
      SingleShapeResult result;
      // The result object needs the shape's rotation before rayTestSingle can call back into it.
      result.basis = pose.getBasis();
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), a),
                                      btTransform(btQuaternion::getIdentity(), b),
                                      const_cast<btCollisionObject*>(object), shape, pose, result);
      if (!result.hit) return false;
      out = {result.m_closestHitFraction, result.normal};
      return true;
    }
  }
}

class RayWalk : public btBroadphaseRayCallback {
 public:
  RayWalk(const btVector3& from, const btVector3& to, const RayQuery& query, bool all)
      : from_(from), to_(to), query_(query), all_(all) {
    const btVector3 d = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component has no reciprocal; a huge number stands in for infinity in the box tests.
      m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
      m_signs[static_cast<std::size_t>(i)] = m_rayDirectionInverse[i] < 0;
    }
    // The direction has unit length, so this is the ray's length: from the origin to (0,-10,0) it
    // is 10.
    m_lambda_max = d.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const Proxy*>(object->getUserPointer());
    if (!p) return true;
    if (p->kind == Proxy::Kind::Body) {
      const auto& body = static_cast<const BodyRecord&>(*p);
      if (&body == query_.ignore || !body.compound) return true;
      // Children are tested one by one at their world pose, so that a hit is tied to its own
      // collider.
      for (int i = 0; i < body.compound->getNumChildShapes(); ++i) {
        auto* c = static_cast<ColliderRecord*>(body.compound->getChildShape(i)->getUserPointer());
        // The placeholder of a body without solids carries no collider and is passed over.
        if (c)
          Test(object, body.compound->getChildShape(i),
               object->getWorldTransform() * body.compound->getChildTransform(i), c);
      }
    } else {
      auto* c = const_cast<ColliderRecord*>(static_cast<const ColliderRecord*>(p));
      // The trigger rule is needed only on this branch, as a body's compound holds solids alone.
      // Triggers riding on the ignored body are passed through as well.
      if ((query_.triggers || !c->trigger) && (!query_.ignore || c->body != query_.ignore))
        Test(object, object->getCollisionShape(), object->getWorldTransform(), c);
    }
    return true;
  }

  // Whether the broadphase's own walk of this ray would come to the proxy: the same test of its
  // leaf's box (a moving body's shape may stand outside the box until the next update).
  bool Reaches(const btBroadphaseProxy* proxy) const {
    const btDbvtNode* leaf = static_cast<const btDbvtProxy*>(proxy)->leaf;
    if (!leaf) return false;
    const btVector3 bounds[2] = {leaf->volume.Mins(), leaf->volume.Maxs()};
    btScalar tmin = 1;
    return btRayAabb2(from_, m_rayDirectionInverse, m_signs, bounds, tmin, 0, m_lambda_max);
  }

  std::vector<RayHit> hits;  // every hit (all), else empty
  bool hasNearest = false;   // (not all) see nearest()

 private:
  void Test(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
            ColliderRecord* c) {
    // A mask of 0b101 lets the ray hit layers 0 and 2.
    if (((query_.layerMask >> c->layer) & 1u) == 0) return;
    ShapeHit h;
    if (!RayShape(from_, to_, object, shape, pose, h)) return;
    if (all_) {
      hits.push_back(Finished(c, h));
      return;
    }
    // Only the nearest counts: its point and unit normal are worked out once, at the end.
    if (hasNearest && nearestHit_.fraction <= h.fraction) return;
    nearestHit_ = h;
    nearestCollider_ = c;
    hasNearest = true;
  }

  RayHit Finished(ColliderRecord* c, const ShapeHit& h) const {
    RayHit hit;
    hit.collider = c;
    hit.fraction = h.fraction;
    hit.normal = h.normal;
    hit.normal.safeNormalize();
    hit.point = from_.lerp(to_, h.fraction);
    return hit;
  }

 public:
  // Meaningful only when hasNearest is set; before that the collider is null.
  RayHit nearest() const { return Finished(nearestCollider_, nearestHit_); }

 private:
  ShapeHit nearestHit_{1, btVector3(0, 1, 0)};
  ColliderRecord* nearestCollider_ = nullptr;
  btVector3 from_, to_;
  const RayQuery& query_;
  bool all_;
};

}  // namespace

bool WorldImpl::RayCast(const btVector3& from, const btVector3& to, const RayQuery& query, RayHit& hit) const {
  RayWalk walk(from, to, query, false);
  broadphase_->rayTest(from, to, walk);
  // On a miss the caller's hit is left untouched.
  if (!walk.hasNearest) return false;
  hit = walk.nearest();
  return true;
}

void WorldImpl::RayCandidates(const btVector3& lo, const btVector3& hi,
                              std::vector<const btBroadphaseProxy*>& out) const {
  struct Gather : btBroadphaseAabbCallback {
    std::vector<const btBroadphaseProxy*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
      out->push_back(proxy);
      return true;
    }
  } gather;
  out.clear();
  gather.out = &out;
  broadphase_->aabbTest(lo, hi, gather);
}

bool WorldImpl::RayCastAmong(const std::vector<const btBroadphaseProxy*>& candidates, const btVector3& from,
                             const btVector3& to, const RayQuery& query, RayHit& hit) const {
  RayWalk walk(from, to, query, false);
  for (const btBroadphaseProxy* proxy : candidates)
    if (walk.Reaches(proxy)) walk.process(proxy);
  if (!walk.hasNearest) return false;
  hit = walk.nearest();
  return true;
}

std::vector<RayHit> WorldImpl::RayCastAll(const btVector3& from, const btVector3& to, const RayQuery& query) const {
  RayWalk walk(from, to, query, true);
  broadphase_->rayTest(from, to, walk);
  // Nearest first; hits at the same fraction keep the order in which they were visited.
  std::stable_sort(walk.hits.begin(), walk.hits.end(),
                   [](const RayHit& a, const RayHit& b) { return a.fraction < b.fraction; });
  // hits is a member of a local object, so without the explicit move it would be copied.
  return std::move(walk.hits);
}

}  // namespace engine::physics_internal
