// Ray casts against the colliders, with layer masks and trigger rules.
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/internal/world_impl.hpp"

namespace engine::physics_internal {
namespace {

class FilteredRay : public btCollisionWorld::RayResultCallback {
 public:
  FilteredRay(const WorldImpl& world, const RayQuery& query, bool all) : world_(world), query_(query), all_(all) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const Proxy*>(object->getUserPointer());
    if (!p) return false;
    if (p->kind == Proxy::Kind::Body) return static_cast<const BodyRecord*>(p) != query_.ignore;
    const auto* c = static_cast<const ColliderRecord*>(p);
    return (query_.triggers || !c->trigger) && (!query_.ignore || c->body != query_.ignore);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* c = world_.ColliderAt(r.m_collisionObject, child);
    if (!c || ((query_.layerMask >> c->layer) & 1u) == 0 || (c->trigger && !query_.triggers)) return m_closestHitFraction;
    RayHit hit;
    hit.collider = c;
    hit.fraction = r.m_hitFraction;
    hit.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (all_) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    if (r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      hits.assign(1, hit);
    }
    return m_closestHitFraction;
  }

  std::vector<RayHit> hits;

 private:
  const WorldImpl& world_;
  const RayQuery& query_;
  bool all_;
};

}  // namespace

bool WorldImpl::RayCast(const btVector3& from, const btVector3& to, const RayQuery& query, RayHit& hit) const {
  FilteredRay ray(*this, query, false);
  dynamics_->rayTest(from, to, ray);
  if (ray.hits.empty()) return false;
  hit = ray.hits.front();
  hit.point = from.lerp(to, hit.fraction);
  hit.normal = hit.normal.safeNormalize();
  return true;
}

std::vector<RayHit> WorldImpl::RayCastAll(const btVector3& from, const btVector3& to, const RayQuery& query) const {
  FilteredRay ray(*this, query, true);
  dynamics_->rayTest(from, to, ray);
  for (RayHit& h : ray.hits) {
    h.point = from.lerp(to, h.fraction);
    h.normal = h.normal.safeNormalize();
  }
  std::stable_sort(ray.hits.begin(), ray.hits.end(), [](const RayHit& a, const RayHit& b) { return a.fraction < b.fraction; });
  return std::move(ray.hits);
}

}  // namespace engine::physics_internal
