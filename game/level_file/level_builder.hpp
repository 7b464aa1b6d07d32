#pragma once
// Building a level's scene from its checked plan: the level's core (manager, interface, vehicles,
// cameras), the world, the objects, their wiring, the route and the hooks.
#include "game/level_file/level_plan.hpp"

namespace game::level_file {

void BuildLevel(const LevelPlan& plan);

}  // namespace game::level_file
