/*
 * Answers ray queries against the current run's physics world and forwards its global settings. A
 * query becomes a start point, an end point and a filter; the world casts it, and its hit is
 * translated back into component pointers, engine vectors and a distance. Physics' own queries
 * flush the world before casting, while a RayRegion does so once in Gather for the rays that
 * follow, so Gather must come first and be repeated once the world has changed.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

using physics_internal::FromBt;
using physics_internal::RayHit;
using physics_internal::RayQuery;
using physics_internal::ToBt;

namespace {

// Bullet loses precision on very long rays; 10 km is beyond any level.
constexpr float kLongestRay = 10000.0f;

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// UseGlobal is resolved against the world's setting at the moment of the query. Collide and Ignore
// override it, so Ignore leaves triggers out even while the setting is on.
RayQuery MakeQuery(std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  RayQuery q;
  q.layerMask = layerMask;
  q.triggers = triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers());
  return q;
}

// Returns false, leaving the outputs alone, for a near-zero direction or a distance that is not
// positive; the negated tests reject NaN as well. Direction (0, 0, 2) with maxDistance 5 has d = 2
// and ends 5 units along z, and an infinite maxDistance is cut to 10000.
bool Segment(const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from, btVector3& to,
             float& length) {
  const float d = glm::length(direction);
  if (!(d > 1e-9f) || !(maxDistance > 0)) return false;
  length = std::min(maxDistance, kLongestRay);
  from = ToBt(origin);
  to = ToBt(origin + direction / d * length);
  return true;
}

// `length` must be the clamped one from Segment, not the caller's maxDistance, because the
// fraction is a share of the segment really cast: 0.25 of a length of 20 gives 5.
RaycastHit ToHit(const RayHit& h, float length) {
  RaycastHit out;
  out.collider = h.collider->component;
  out.rigidbody = h.collider->body ? h.collider->body->component : nullptr;
  out.point = FromBt(h.point);
  out.normal = FromBt(h.normal);
  out.distance = h.fraction * length;
  return out;
}

}  // namespace

void RayRegion::Gather(const Vector3& min, const Vector3& max) {
  auto& world = PhysicsWorld::Current().impl();
  // Brings the world up to date before the walk; Raycast below does not flush when it uses the
  // gathered list.
  world.Flush();
  min_ = min;
  max_ = max;
  world.RayCandidates(ToBt(min), ToBt(max), candidates_);
}

bool RayRegion::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                        std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
  btVector3 from, to;
  float length = 0;
  if (!Segment(origin, direction, maxDistance, from, to, length)) return false;
  auto inside = [&](const btVector3& p) {
    return p.x() >= min_.x && p.y() >= min_.y && p.z() >= min_.z && p.x() <= max_.x && p.y() <= max_.y &&
           p.z() <= max_.z;
  };
  // The candidates cover only the box, so a ray with an end outside could miss something. A box is
  // convex: with both ends inside, the whole segment is inside.
  if (!inside(from) || !inside(to)) return Physics::Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
  RayHit h;
  if (!PhysicsWorld::Current().impl().RayCastAmong(candidates_, from, to, MakeQuery(layerMask, triggers), h))
    return false;
  hit = ToHit(h, length);
  return true;
}

// Needs a hit filled by a successful query; a default RaycastHit has a null collider.
GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }
Transform& RaycastHit::transform() const { return collider->transform(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  btVector3 from, to;
  float length = 0;
  if (!Segment(origin, direction, maxDistance, from, to, length)) return false;
  RayHit h;
  PhysicsWorld::Current().impl().Flush();
  if (!PhysicsWorld::Current().impl().RayCast(from, to, MakeQuery(layerMask, triggers), h)) return false;
  hit = ToHit(h, length);
  return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  btVector3 from, to;
  float length = 0;
  if (!Segment(origin, direction, maxDistance, from, to, length)) return out;
  PhysicsWorld::Current().impl().Flush();
  for (const RayHit& h : PhysicsWorld::Current().impl().RayCastAll(from, to, MakeQuery(layerMask, triggers)))
    out.push_back(ToHit(h, length));
  return out;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Debug::LogError("IgnoreLayerCollision: layers must be between 0 and 31");
    return;
  }
  auto& table = PhysicsWorld::Current().impl().layers;
  // The table holds one row of 32 bits per layer and must stay symmetric, hence the two calls:
  // ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
  auto set = [&](int i, int j) {
    std::uint32_t& row = table.collides[static_cast<std::size_t>(i)];
    row = ignore ? (row & ~(1u << j)) : (row | (1u << j));
  };
  set(a, b);
  set(b, a);
  PhysicsWorld::Current().impl().RefilterAll();
}

// An invalid layer counts as not ignored, and unlike the setter this logs nothing.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return !PhysicsWorld::Current().impl().layers.Collide(a, b);
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().impl().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().impl().queriesHitTriggers = hit; }

Vector3 Physics::gravity() { return FromBt(PhysicsWorld::Current().impl().dynamics().getGravity()); }

void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Current().impl().dynamics().setGravity(ToBt(g)); }

}  // namespace engine
