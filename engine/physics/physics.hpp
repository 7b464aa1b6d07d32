#pragma once
// Scene queries and world-wide physics settings of the current program run.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.hpp"

class btBroadphaseProxy;  // the physics world's own (engine/physics/internal)

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};  // surface normal at the hit, facing the ray
  float distance = 0;       // from the ray's origin

  GameObject& gameObject() const;
  Transform& transform() const;
};

class Physics {
 public:
  static constexpr std::uint32_t AllLayers = 0xffffffffu;
  static constexpr std::uint32_t IgnoreRaycastLayer = 1u << 2;
  static constexpr std::uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Whether queries that ask for UseGlobal hit triggers (false at the start of every run).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The first collider along the ray from `origin` in `direction` (need not be unit length)
  // within `maxDistance` on the layers of `layerMask`. Rays see colliders where the last
  // physics step left them, plus colliders created since.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfinity,
                                            std::uint32_t layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The collision matrix: colliders on layers a and b pass through each other while ignored.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
};

// Several short rays in one region (an AI car's probes): the colliders whose boxes overlap the
// region are gathered in one walk of the broadphase, and a ray that lies inside the region finds
// among them exactly what Physics::Raycast finds; one that leaves it is cast as Physics::Raycast
// casts it. What is gathered holds while nothing in the world moves or changes: gather again
// before each step's rays.
class RayRegion {
 public:
  void Gather(const Vector3& min, const Vector3& max);
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
               std::uint32_t layerMask = Physics::DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

 private:
  std::vector<const btBroadphaseProxy*> candidates_;  // in the order a ray's walk meets them
  Vector3 min_{0, 0, 0}, max_{0, 0, 0};
};

}  // namespace engine
