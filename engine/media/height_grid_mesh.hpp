#pragma once
// A grid of heights as the terrain is drawn and driven on. Samples are `columns` along x by `rows`
// along z, `cellSize` metres apart, stored row by row (index z * columns + x), centred on the
// origin: x spans -(columns-1)*cellSize/2 .. +(columns-1)*cellSize/2, z likewise.
//
// Every cell is split into two triangles along the diagonal from its (x+1, z) corner to its
// (x, z+1) corner: the physics' heightfield splits cells this way, and the drawn mesh and
// HeightGridAt follow it so that what is seen is what the wheels touch.
//
// Fewer than two columns or rows count as two, a cell size is at least 1 mm, missing or
// non-finite heights count as 0.
#include <memory>
#include <vector>

#include "engine/media/color.hpp"
#include "engine/media/primitive_mesh.hpp"

namespace engine {

// The surface height at a local point; points outside the grid take the nearest edge.
float HeightGridAt(int columns, int rows, float cellSize, const std::vector<float>& heights, float localX,
                   float localZ);

// The grid as triangles facing up, one vertex per sample with smooth normals and, when `colors`
// is given, its colour (one per sample in the order of the heights; missing ones are white).
std::shared_ptr<MeshData> HeightGridMesh(int columns, int rows, float cellSize, const std::vector<float>& heights,
                                         const std::vector<Color>* colors = nullptr);

}  // namespace engine
