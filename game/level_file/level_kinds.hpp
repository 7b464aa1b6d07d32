#pragma once
// The table of kinds a level file's objects can be: each kind reads its own keys and returns the
// builder that makes it with the game's prefabs. Game objects (zones, pickups, enemies, ...) stand
// under "objects" and need a name; scenery (blocks, ramps, trees, ...) stands under "world.props"
// and may go unnamed. docs/levels.md lists every kind with its keys.
#include <string>
#include <vector>

#include "game/level_file/checked_json.hpp"
#include "game/level_file/level_plan.hpp"
#include "game/level_file/read_context.hpp"

namespace game::level_file {

// Reads one entry of "objects" (`scenery` false) or "world.props" (true); throws LevelFileError
// for an unknown kind, a kind in the wrong list, or anything wrong in its keys.
PlannedObject ReadObject(CheckedObject& entry, bool scenery, ReadContext& names);

// The kinds of each list, in the table's order (for messages and the documentation test).
std::vector<std::string> KindNames(bool scenery);

}  // namespace game::level_file
