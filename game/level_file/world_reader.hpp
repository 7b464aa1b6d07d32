#pragma once
// Reading a level file's "world": the ground, its hills, the playable area with its fences, the
// roads and the scenery.
#include "game/level_file/checked_json.hpp"
#include "game/level_file/level_plan.hpp"
#include "game/level_file/read_context.hpp"

namespace game::level_file {

WorldPlan ReadWorld(CheckedObject world, ReadContext& names);

}  // namespace game::level_file
