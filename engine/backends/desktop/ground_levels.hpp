#pragma once
// The ground (a MeshData that is a grid of heights: MeshData::gridColumns) cut into square
// patches, each kept at several levels of detail: the grid's own cells, then cells 2, 4 and 8
// times as wide. Far away a patch is drawn at the coarsest level that stays within a pixel or so
// of the ground, which on open ground is a handful of triangles instead of a hundred.
//
// A coarser level never rises above the ground it stands for: each of its corners is lowered as
// far as the cells around it need, so that roads and their paint, laid a few centimetres above
// the ground, are never covered far away (they may stand a little proud of it instead). Every
// level of a patch hangs a skirt from its rim down to below every other level's rim there, so
// that patches drawn at different levels meet without a crack.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/media/primitive_mesh.hpp"

namespace engine::desktop {

// Cells along a patch's side at the finest level, and the levels (cells twice as wide each time).
inline constexpr int kGroundPatchCells = 8, kGroundLevels = 4;

struct GroundPatch {
  struct Level {
    std::uint32_t first = 0;   // its cells' indices from here
    std::uint32_t cells = 0;   // how many indices its cells take
    std::uint32_t skirts = 0;  // how many its skirts take, straight after the cells
    float error = 0;           // the most it is off the ground, up or down, in the mesh's units
  };
  Bounds bounds;  // every level with its skirts, in the mesh's own space
  std::array<Level, kGroundLevels> levels;
};

struct GroundLevels {
  // A vertex after the mesh's own: the place (across), normal and colour of vertex `of`, at
  // `height`.
  struct Copy {
    std::uint32_t of = 0;
    float height = 0;
  };
  std::vector<Copy> copies;
  std::vector<std::uint32_t> indices;  // level by level, and in a level patch by patch
  std::vector<GroundPatch> patches;    // row by row
  int across = 0;                      // patches in a row
};

// No patches when `mesh` is not a grid of at least 2 × 2 vertices.
GroundLevels BuildGroundLevels(const MeshData& mesh);

}  // namespace engine::desktop
