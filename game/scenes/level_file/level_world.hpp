#pragma once
// The world of a level: the ground's shape (before anything stands on it), then the fences round
// the playable area, the roads and the scenery.
#include "game/scenes/level_file/level_plan.hpp"

namespace game::level_file {

class LevelContext;

// Gives the level its ground height; the level's core builds a flat ground itself.
void PrepareGround(const WorldPlan& world, LevelContext& level);
void BuildWorld(const WorldPlan& world, LevelContext& level);

}  // namespace game::level_file
