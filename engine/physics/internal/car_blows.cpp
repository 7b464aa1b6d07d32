// Blows on cars at the height of their centres of mass (see DynamicsWorld::solveConstraints).
#include <algorithm>

#include "engine/physics/internal/world_impl.hpp"

namespace engine::physics_internal {
namespace {

bool HasBumpers(const btCollisionObject* object) {
  const auto* p = static_cast<const Proxy*>(object->getUserPointer());
  return p && p->kind == Proxy::Kind::Body && static_cast<const BodyRecord*>(p)->bumpers;
}

// How much of a blow along `normal` is one on the bumpers: all of it when the normal is level
// (a wall, another car's flank), none when it is steep (the ground, a car landing on the roof),
// so that a car on its side or roof still rests and rolls on the ground as it did.
btScalar BumperShare(const btVector3& normal, const btVector3& up) {
  return std::clamp((btScalar(0.7) - std::abs(normal.dot(up))) / btScalar(0.2), btScalar(0), btScalar(1));
}

// The point lowered or raised by `share` of the way to the height of the body's centre of mass:
// a level push there turns the body about its upright axis only.
btVector3 TowardCentreHeight(const btCollisionObject& body, const btVector3& point, const btVector3& up,
                             btScalar share) {
  return point - up * (share * up.dot(point - body.getWorldTransform().getOrigin()));
}

}  // namespace

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
  moved_.clear();
  btVector3 up = -getGravity();
  if (up.length2() < 1e-6f) up = btVector3(0, 1, 0);
  up.normalize();
  btDispatcher& dispatcher = *getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    const bool onA = HasBumpers(m.getBody0()), onB = HasBumpers(m.getBody1());
    if (!onA && !onB) continue;
    for (int j = 0; j < m.getNumContacts(); ++j) {
      btManifoldPoint& pt = m.getContactPoint(j);
      const btScalar share = BumperShare(pt.m_normalWorldOnB, up);
      if (share <= 0) continue;
      moved_.push_back({&pt, pt.m_positionWorldOnA, pt.m_positionWorldOnB});
      if (onA) pt.m_positionWorldOnA = TowardCentreHeight(*m.getBody0(), pt.m_positionWorldOnA, up, share);
      if (onB) pt.m_positionWorldOnB = TowardCentreHeight(*m.getBody1(), pt.m_positionWorldOnB, up, share);
    }
  }
  btDiscreteDynamicsWorld::solveConstraints(info);
  for (const MovedPoint& p : moved_) {
    p.point->m_positionWorldOnA = p.onA;
    p.point->m_positionWorldOnB = p.onB;
  }
}

}  // namespace engine::physics_internal
