#pragma once
// How a level's shaped ground is drawn: its colours (grass, darker where it is steep, worn beside
// the roads) and the road surfaces laid on it.
#include <memory>
#include <vector>

#include "engine/media/color.hpp"
#include "engine/media/primitive_mesh.hpp"
#include "game/scenes/level_file/height_grid.hpp"

namespace game::level_file {

// One colour per sample of the grid.
std::vector<engine::Color> GroundColours(const HeightGrid& grid, const engine::Color& grass);

// A band `width` wide along `line`, each vertex `lift` metres above the ground.
std::shared_ptr<engine::MeshData> StripMesh(const RoadLine& line, float width, const HeightGrid& grid, float lift);

// A road's centre line through `points` (each at its height), sampled every 2 m.
RoadLine CentreLine(const std::vector<engine::Vector3>& points, float cornerRadius);

}  // namespace game::level_file
