#pragma once
// How a level's shaped ground is drawn: grass, turning to rock where it is steep.
#include <vector>

#include "engine/media/color.hpp"
#include "engine/media/primitive_mesh.hpp"
#include "game/level_file/height_grid.hpp"

namespace game::level_file {

// One colour per sample of the grid.
std::vector<engine::Color> GroundColours(const HeightGrid& grid, const engine::Color& grass);

}  // namespace game::level_file
