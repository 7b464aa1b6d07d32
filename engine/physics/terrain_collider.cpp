/*
 * Keeps a grid of height samples, answers height lookups on it and hands it to physics as a
 * heightfield, with a counter that each setter raises.
 */
#include "engine/physics/terrain_collider.hpp"

#include <utility>

#include "engine/media/height_grid_mesh.hpp"

namespace engine {

float TerrainCollider::HeightAt(float localX, float localZ) const {
  return HeightGridAt(columns, rows, cellSize, heights_, localX, localZ);
}

void TerrainCollider::SetHeights(std::vector<float> heights) {
  heights_ = std::move(heights);
  ++heightChanges_;
}

void TerrainCollider::SetHeight(std::size_t index, float height) {
  heights_.at(index) = height;
  ++heightChanges_;
}

ColliderShape TerrainCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Heightfield;
  s.columns = columns;
  s.rows = rows;
  s.cellSize = cellSize;
  // Points at this component's own samples, so the shape must not outlive the collider.
  s.heights = &heights_;
  s.heightChanges = heightChanges_;
  return s;
}

}  // namespace engine
