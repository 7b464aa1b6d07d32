#pragma once
// The shape of a level's ground: hills from the level file, then the roads levelled into the
// slopes (flat across, following their own height along, with a soft shoulder to the hillside).
#include <vector>

#include "engine/core/math.hpp"
#include "game/level_file/level_plan.hpp"

namespace game::level_file {

struct HeightGrid {
  int columns = 2, rows = 2;
  float cellSize = 1;
  std::vector<float> heights;  // row by row, centred on the origin (engine/media/height_grid_mesh.hpp)
  float At(float x, float z) const;
};

// The hills alone: the ground before any road is laid.
float HillHeight(const TerrainPlan& terrain, float x, float z);

// A road's centre line as the ground is shaped for it: points every few metres, each at the
// height the road runs at there.
using RoadLine = std::vector<engine::Vector3>;

HeightGrid ShapeGround(float groundSize, const TerrainPlan& terrain, const std::vector<RoadLine>& roads,
                       const std::vector<float>& roadWidths);

// The heights of `points` (x and z kept) smoothed along the line over about `span` metres, so
// that a road over bumps climbs and dips gently.
void SmoothHeights(RoadLine& points, float span);

}  // namespace game::level_file
