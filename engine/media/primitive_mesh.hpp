#pragma once
// The game's built-in meshes. Every one fits the unit cube centred on the object's origin
// (x, y, z in -0.5..0.5) and the object's scale sizes it:
//   Box       the whole cube
//   Cylinder  axis along y, diameter 1, height 1
//   Sphere    diameter 1
//   Plane     the square y = 0, facing up (no thickness)
//   Ramp      a wedge on the cube's floor, rising from height 0 at z = -0.5 to 1 at z = +0.5
//   Capsule   axis along y, diameter 0.5, height 1 (hemispherical ends)
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {

enum class PrimitiveMesh { Box, Cylinder, Sphere, Plane, Ramp, Capsule };

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 size{0, 0, 0};
  Vector3 min() const { return center - size * 0.5f; }
  Vector3 max() const { return center + size * 0.5f; }
};

// Triangles with one normal per vertex, counter-clockwise seen from outside. `colors` is either
// empty (the renderer's colour alone) or one colour per vertex, multiplied with the renderer's.
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<std::uint32_t> indices;
  std::vector<Color> colors;
  // Above 0: the mesh is a grid of heights as HeightGridMesh makes it (this many vertices a row,
  // row by row, each cell split along the same diagonal), which far away may be drawn with
  // larger cells. A road's strips would lose their thin parts so.
  int gridColumns = 0;
};

// The box around a mesh's vertices (zero-sized at the origin for a mesh without any).
Bounds MeshBounds(const MeshData& mesh);

Bounds LocalBounds(PrimitiveMesh mesh);
// How finely the round meshes are faceted, for how many pixels they cover: Far and Tiny have
// fewer facets (boxes, planes and ramps are the same in all).
enum class MeshDetail { Near, Far, Tiny };
inline constexpr int kMeshDetails = 3;
// Built once per kind and kept for the run of the program.
const MeshData& PrimitiveMeshData(PrimitiveMesh mesh, MeshDetail detail = MeshDetail::Near);
const char* PrimitiveMeshName(PrimitiveMesh mesh);

}  // namespace engine
