#pragma once
// Base of the collider components. A collider belongs to the nearest Rigidbody on its object or
// above it; without one it is static (it may still be moved through its Transform).
// A trigger collider has no physical response: it reports OnTriggerEnter / Stay / Exit instead.
// Callbacks go to every component of both objects, and of the objects carrying their bodies,
// including disabled components (they can switch themselves back on).
//
// Fields are read at the next physics step (shape sizes, trigger flag, layer changes included).
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/reset_on_copy.hpp"
#include "engine/physics/collision.hpp"

namespace engine {

class Rigidbody;

namespace physics_internal {
struct ColliderRecord;
class WorldImpl;
}  // namespace physics_internal

// The shape of a collider in its object's local units (before the object's scale).
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, ConvexHull, Heightfield } kind = Kind::Box;
  Vector3 size{1, 1, 1};                         // box: full size
  float radius = 0.5f;                           // sphere, capsule
  float height = 2.0f;                           // capsule: total height, caps included
  int direction = 1;                             // capsule axis: 0 x, 1 y, 2 z
  const std::vector<Vector3>* points = nullptr;  // convex hull
  int columns = 2, rows = 2;                     // heightfield samples along x and z
  float cellSize = 1;                            // heightfield: metres between samples
  const std::vector<float>* heights = nullptr;   // heightfield: rows * columns, row by row
  std::uint64_t heightChanges = 0;               // heightfield: how often the heights were set
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center{0, 0, 0};  // local offset of the shape
  float friction = 0.6f;    // the two sides' values are multiplied
  float bounciness = 0.0f;

  // The body this collider is part of, or nullptr when it is static.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

  virtual ColliderShape shape() const = 0;

 private:
  friend class physics_internal::WorldImpl;
  ResetOnCopy<physics_internal::ColliderRecord*> record_;
};

}  // namespace engine
