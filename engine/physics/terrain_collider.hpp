#pragma once
// Ground made of a grid of heights (hills, valleys, the bed a road is laid on); see
// height_grid_mesh.hpp for the layout of the samples and the split of the cells, which the
// drawn terrain shares. Always static: a Rigidbody above it does not carry it (a moving
// heightfield is not simulated); it still follows its Transform like other static scenery.
// The object's scale stretches it: x and z scale the cells, y the heights.
//
// The heights are copied into the physics world at the next step: changing any of them (through
// the setters, which count the changes, so that thousands of samples are not compared every
// step), or the size of the grid, rebuilds the shape.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

class TerrainCollider : public Collider {
 public:
  int columns = 2;     // samples along x (>= 2)
  int rows = 2;        // samples along z (>= 2)
  float cellSize = 1;  // metres between neighbouring samples
  // rows * columns, index z * columns + x, metres above the origin; missing ones are 0.
  const std::vector<float>& heights() const { return heights_; }
  void SetHeights(std::vector<float> heights);
  void SetHeight(std::size_t index, float height);  // std::out_of_range beyond heights()
  // Local x spans -(columns-1)*cellSize/2 .. +(columns-1)*cellSize/2, z likewise.
  // The surface height at a local point, on the same triangles as the collision shape;
  // points outside the grid take the nearest edge.
  float HeightAt(float localX, float localZ) const;
  ColliderShape shape() const override;

 private:
  std::vector<float> heights_;
  std::uint64_t heightChanges_ = 0;
};

}  // namespace engine
