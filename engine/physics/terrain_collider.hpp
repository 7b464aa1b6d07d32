#pragma once
// Ground made of a grid of heights (hills, valleys, the bed a road is laid on); see
// height_grid_mesh.hpp for the layout of the samples and the split of the cells, which the
// drawn terrain shares. Always static: a Rigidbody above it does not carry it (a moving
// heightfield is not simulated); it still follows its Transform like other static scenery.
// The object's scale stretches it: x and z scale the cells, y the heights.
//
// The heights are copied into the physics world at the next step and compared every step:
// changing any of them, or the size of the grid, rebuilds the shape.
#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

class TerrainCollider : public Collider {
 public:
  int columns = 2;             // samples along x (>= 2)
  int rows = 2;                // samples along z (>= 2)
  float cellSize = 1;          // metres between neighbouring samples
  std::vector<float> heights;  // rows * columns, index z * columns + x, metres above the origin
  // Local x spans -(columns-1)*cellSize/2 .. +(columns-1)*cellSize/2, z likewise.
  // The surface height at a local point, on the same triangles as the collision shape;
  // points outside the grid take the nearest edge.
  float HeightAt(float localX, float localZ) const;
  ColliderShape shape() const override;
};

}  // namespace engine
