// Fast bodies against terrain: each sub-step, a body that would move further than its sweep
// threshold is swept (a sphere about its centre of mass) against the heightfields it
// collides with, stopped where it first touches one and loses its speed into it.
#include <cmath>

#include "engine/physics/internal/world_impl.hpp"

namespace engine::physics_internal {
namespace {

class TerrainSweep : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  TerrainSweep(const btRigidBody& body, const btVector3& from, const btVector3& to, btScalar allowedPenetration)
      : ClosestConvexResultCallback(from, to), body_(body), allowed_(allowedPenetration) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const Proxy*>(object->getUserPointer());
    const auto* me = static_cast<const Proxy*>(body_.getUserPointer());
    if (!p || !me || p->kind != Proxy::Kind::Collider) return false;
    const auto& c = static_cast<const ColliderRecord&>(*p);
    return !c.trigger && c.built.kind == ColliderShape::Kind::Heightfield && c.world->PairWanted(*me, c);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    // Touching a slope while moving away from it (or along it) is no reason to stop.
    if (result.m_hitNormalLocal.dot(m_convexToWorld - m_convexFromWorld) >= -allowed_) return 1;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

 private:
  const btRigidBody& body_;
  btScalar allowed_;
};

}  // namespace

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
  btTransform predicted;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    body.setHitFraction(1);
    if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
    body.predictIntegratedTransform(timeStep, predicted);
    const btTransform& now = body.getWorldTransform();
    const btScalar motion = (predicted.getOrigin() - now.getOrigin()).length2();
    if (!terrains.empty() && getDispatchInfo().m_useContinuous && body.getCcdSquareMotionThreshold() > 0 &&
        body.getCcdSquareMotionThreshold() < motion) {
      TerrainSweep sweep(body, now.getOrigin(), predicted.getOrigin(), getDispatchInfo().m_allowedCcdPenetration);
      sweep.m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
      sweep.m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
      // Nearly as wide as the body's thinnest side (the threshold): stopped at the ground, it
      // barely sinks into it.
      const btSphereShape sphere(0.9f * std::sqrt(body.getCcdSquareMotionThreshold()));
      const btTransform to(now.getBasis(), predicted.getOrigin());
      // What a sweep through the broadphase would do with each terrain it found, without the search.
      for (btCollisionObject* terrain : terrains) {
        if (sweep.m_closestHitFraction == 0) break;
        if (sweep.needsCollision(terrain->getBroadphaseHandle()))
          objectQuerySingle(&sphere, now, to, terrain, terrain->getCollisionShape(), terrain->getWorldTransform(),
                            sweep, 0);
      }
      if (sweep.hasHit() && sweep.m_closestHitFraction < 1) {
        body.setHitFraction(sweep.m_closestHitFraction);
        body.predictIntegratedTransform(timeStep * body.getHitFraction(), predicted);
        body.setHitFraction(0);
        // The body stops at the surface: the surface is too thin for the contact to catch it
        // again, so what it still had of speed into the ground goes (sliding along it stays).
        const btVector3 n = sweep.m_hitNormalWorld.safeNormalize();
        const btScalar into = body.getLinearVelocity().dot(n);
        if (into < 0) body.setLinearVelocity(body.getLinearVelocity() - n * into);
      }
    }
    body.proceedToTransform(predicted);
  }
}

}  // namespace engine::physics_internal
