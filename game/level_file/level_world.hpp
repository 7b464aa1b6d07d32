#pragma once
// The world of a level: the ground's shape (before anything stands on it), then the terrain, the
// fences round the playable area, the roads and the scenery.
#include <memory>
#include <vector>

#include "game/level/road_path.hpp"
#include "game/level_file/height_grid.hpp"
#include "game/level_file/level_plan.hpp"

namespace game::level_file {

class LevelContext;

struct Ground {
  std::shared_ptr<const HeightGrid> grid;  // null: the flat ground of the level's core
  std::vector<RoadPath> roads;             // each road's centre line, in the file's order
};

// Shapes the ground and gives the level its height; the level's core builds a flat ground itself.
Ground PrepareGround(const WorldPlan& world, LevelContext& level);
void BuildWorld(const WorldPlan& world, const Ground& ground, LevelContext& level);

}  // namespace game::level_file
