/*
 * Turns a height grid into ground colours and lays road strips over it. CentreLine breaks a road
 * into short steps, and StripMesh widens a line into a band whose vertices take their height from
 * the grid, so short steps let the band follow the ground between the given points.
 */
#include "game/scenes/level_file/ground_look.hpp"

#include <algorithm>
#include <cmath>

namespace game::level_file {

using engine::Color;
using engine::Vector3;

std::vector<Color> GroundColours(const HeightGrid& grid, const Color& grass) {
  std::vector<Color> colors(grid.heights.size());
  const Color rock{0.48f, 0.45f, 0.4f, 1};
  auto at = [&](int x, int z) {
    x = std::clamp(x, 0, grid.columns - 1);
    z = std::clamp(z, 0, grid.rows - 1);
    return grid.heights[static_cast<std::size_t>(z * grid.columns + x)];
  };
  for (int z = 0; z < grid.rows; ++z) {
    for (int x = 0; x < grid.columns; ++x) {
      const float dx = (at(x + 1, z) - at(x - 1, z)) / (2 * grid.cellSize);
      const float dz = (at(x, z + 1) - at(x, z - 1)) / (2 * grid.cellSize);
      // A slope up to 0.35 stays pure grass and from 0.85 on it is pure rock; 0.6 gives (0.6 -
      // 0.35) / 0.5 = 0.5, an even mix.
      const float steep = std::clamp((std::hypot(dx, dz) - 0.35f) / 0.5f, 0.0f, 1.0f);
      // A little variation from sample to sample keeps a wide field from looking painted.
      const float speck = 0.92f + 0.08f * static_cast<float>((x * 73856093u ^ z * 19349663u) % 97u) / 97.0f;
      Color c = engine::LerpColor(grass, rock, steep);
      colors[static_cast<std::size_t>(z * grid.columns + x)] = {c.r * speck, c.g * speck, c.b * speck, 1};
    }
  }
  return colors;
}

std::shared_ptr<engine::MeshData> StripMesh(const RoadLine& line, float width, const HeightGrid& grid, float lift) {
  auto mesh = std::make_shared<engine::MeshData>();
  if (line.size() < 2) return mesh;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Vector3 a = line[i == 0 ? 0 : i - 1], b = line[i + 1 < line.size() ? i + 1 : i];
    Vector3 along{b.x - a.x, 0, b.z - a.z};
    const float length = glm::length(along);
    // Neighbours at the same spot give length 0; facing +z then avoids a division by zero.
    along = length > 0 ? along / length : Vector3{0, 0, 1};
    const Vector3 right{along.z, 0, -along.x};
    for (float side : {-0.5f, 0.5f}) {
      const Vector3 p = line[i] + right * (side * width);
      mesh->vertices.push_back({p.x, grid.At(p.x, p.z) + lift, p.z});
      mesh->normals.push_back({0, 1, 0});
    }
  }
  for (std::uint32_t i = 0; i + 1 < line.size(); ++i) {
    // Vertices come in left and right pairs, so point i owns 2i and 2i + 1; three points give six
    // vertices and four triangles.
    const std::uint32_t l0 = 2 * i, r0 = 2 * i + 1, l1 = 2 * i + 2, r1 = 2 * i + 3;
    // Counter-clockwise seen from above.
    mesh->indices.insert(mesh->indices.end(), {l0, l1, r0, r0, l1, r1});
  }
  return mesh;
}

RoadLine CentreLine(const std::vector<Vector3>& points, float) {
  RoadLine line;
  if (points.empty()) return line;
  line.push_back(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector3 a = points[i - 1], b = points[i];
    // Rounding up keeps steps at 2 m or less, measured flat: 5 m makes 3 steps of about 1.67 m.
    // The minimum of 1 also keeps the divisor below from being zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.z - a.z) / 2)));
    for (int s = 1; s <= steps; ++s) line.push_back(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps)));
  }
  return line;
}

}  // namespace game::level_file
