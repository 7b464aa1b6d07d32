/*
 * Answers height queries and describes the collision shape from the same grid fields.
 */
#include "engine/physics/terrain_collider.hpp"

#include "engine/media/height_grid_mesh.hpp"

namespace engine {

float TerrainCollider::HeightAt(float localX, float localZ) const {
  return HeightGridAt(columns, rows, cellSize, heights, localX, localZ);
}

ColliderShape TerrainCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Heightfield;
  s.columns = columns;
  s.rows = rows;
  s.cellSize = cellSize;
  // Points at this collider's own vector, so the shape must not outlive it.
  s.heights = &heights;
  return s;
}

}  // namespace engine
