#pragma once
// Rays against a terrain's heightfield, on exactly the triangles of HeightGridAt. Only the top
// of the surface is hit: a ray from below the ground (inside it) passes out without a hit.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/physics/internal/world_impl.hpp"

namespace engine::physics_internal {

// `pose` is the shape's world pose, `c` the terrain's record (its samples and offset). On a hit,
// `fraction` (0..1 along a → b) and the world normal facing up out of the surface.
bool RayHeightfield(const btVector3& a, const btVector3& b, const btTransform& pose,
                    const btHeightfieldTerrainShape& shape, const ColliderRecord& c, btScalar& fraction,
                    btVector3& normal);

}  // namespace engine::physics_internal
