/*
 * Colours each height sample by the steepness there, from the given grass to a fixed rock colour,
 * with slight noise in the brightness.
 */
#include "game/level_file/ground_look.hpp"

#include <algorithm>
#include <cmath>

namespace game::level_file {

using engine::Color;
using engine::Vector3;

std::vector<Color> GroundColours(const HeightGrid& grid, const Color& grass) {
  std::vector<Color> colors(grid.heights.size());
  const Color rock{0.48f, 0.45f, 0.4f, 1};
  auto at = [&](int x, int z) {
    // Beyond the border the edge sample repeats, which keeps the index in range but halves the
    // slope measured across the edge.
    x = std::clamp(x, 0, grid.columns - 1);
    z = std::clamp(z, 0, grid.rows - 1);
    return grid.heights[static_cast<std::size_t>(z * grid.columns + x)];
  };
  for (int z = 0; z < grid.rows; ++z) {
    for (int x = 0; x < grid.columns; ++x) {
      const float dx = (at(x + 1, z) - at(x - 1, z)) / (2 * grid.cellSize);
      const float dz = (at(x, z + 1) - at(x, z - 1)) / (2 * grid.cellSize);
      // Slope is rise over run: up to 0.35 is all grass, 0.6 is half rock and 0.85 or more is all
      // rock.
      const float steep = std::clamp((std::hypot(dx, dz) - 0.35f) / 0.5f, 0.0f, 1.0f);
      // A little variation from sample to sample keeps a wide field from looking painted.
      const float speck = 0.92f + 0.08f * static_cast<float>((x * 73856093u ^ z * 19349663u) % 97u) / 97.0f;
      Color c = engine::LerpColor(grass, rock, steep);
      colors[static_cast<std::size_t>(z * grid.columns + x)] = {c.r * speck, c.g * speck, c.b * speck, 1};
    }
  }
  return colors;
}

}  // namespace game::level_file
