/*
 * Builds the ground as a square grid of heights centred on the origin. ShapeGround fills it with
 * the hills, has ReachFrom find the nearest road point for the samples around each road, then
 * blends those samples between road and hill height. It takes the heights of the road lines as
 * given, so any smoothing with SmoothHeights has to come first.
 */
#include "game/level_file/height_grid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/media/height_grid_mesh.hpp"

namespace game::level_file {

namespace {

constexpr float kShoulder = 14;  // metres beyond the road's edge over which it meets the hillside
constexpr float kVerge = 1.5f;   // flat ground beside the tarmac

// Eases from 0 to 1 with no slope at either end, so hills and shoulders join their surroundings
// without a crease. An input of 0.25 gives about 0.16.
float Smoothstep(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Where the grid's samples are nearest a road: distance to the centre line and its height there.
struct RoadReach {
  float distance = std::numeric_limits<float>::max();
  float height = 0;
  // Stays 0 where no road came near, and ShapeGround then leaves the hill height alone.
  float halfWidth = 0;
};

// Visits only the samples in each segment's box widened by radius, since farther out the blend is
// back at hill height. The calls for all roads share reach. Half is taken from the columns for
// both axes, so the grid must be square.
void ReachFrom(const RoadLine& line, float halfWidth, HeightGrid& grid, std::vector<RoadReach>& reach) {
  const float half = (static_cast<float>(grid.columns) - 1) * grid.cellSize * 0.5f;
  const float radius = halfWidth + kVerge + kShoulder;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const engine::Vector3 a = line[i], b = line[i + 1];
    const float minX = std::min(a.x, b.x) - radius, maxX = std::max(a.x, b.x) + radius;
    const float minZ = std::min(a.z, b.z) - radius, maxZ = std::max(a.z, b.z) + radius;
    const int x0 = std::max(0, static_cast<int>(std::floor((minX + half) / grid.cellSize)));
    const int x1 = std::min(grid.columns - 1, static_cast<int>(std::ceil((maxX + half) / grid.cellSize)));
    const int z0 = std::max(0, static_cast<int>(std::floor((minZ + half) / grid.cellSize)));
    const int z1 = std::min(grid.rows - 1, static_cast<int>(std::ceil((maxZ + half) / grid.cellSize)));
    const float dx = b.x - a.x, dz = b.z - a.z, length2 = dx * dx + dz * dz;
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        const float px = static_cast<float>(x) * grid.cellSize - half,
                    pz = static_cast<float>(z) * grid.cellSize - half;
        // How far along the segment the nearest point lies, 0 at a and 1 at b. Two equal points
        // give a length of zero, and a is used instead of dividing by it.
        const float t = length2 > 0 ? std::clamp(((px - a.x) * dx + (pz - a.z) * dz) / length2, 0.0f, 1.0f) : 0.0f;
        const float cx = a.x + dx * t, cz = a.z + dz * t;
        const float distance = std::hypot(px - cx, pz - cz);
        RoadReach& r = reach[static_cast<std::size_t>(z * grid.columns + x)];
        // Only a strictly smaller distance replaces the entry, so on a tie the earlier road or
        // segment keeps the sample.
        if (distance < r.distance) r = {distance, a.y + (b.y - a.y) * t, halfWidth};
      }
    }
  }
}

}  // namespace

float HeightGrid::At(float x, float z) const { return engine::HeightGridAt(columns, rows, cellSize, heights, x, z); }

// Overlapping hills add up. A hill 10 m high gives 5 m at half its radius and nothing from the
// radius outward.
float HillHeight(const TerrainPlan& terrain, float x, float z) {
  float height = 0;
  for (const auto& hill : terrain.hills) {
    const float d = std::hypot(x - hill.x, z - hill.z) / hill.radius;
    if (d < 1) height += hill.height * Smoothstep(1 - d);
  }
  return height;
}

void SmoothHeights(RoadLine& points, float span) {
  if (points.size() < 3) return;
  std::vector<float> along{0};
  for (std::size_t i = 1; i < points.size(); ++i)
    along.push_back(along.back() + std::hypot(points[i].x - points[i - 1].x, points[i].z - points[i - 1].z));
  // Kept apart from points so that each average is taken from the original heights, not from ones
  // already smoothed.
  std::vector<float> smooth(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    float sum = 0, weight = 0;
    for (std::size_t j = 0; j < points.size(); ++j) {
      // The weight falls in a straight line with distance along the road: with a span of 20, a
      // point 5 m away counts 0.75 and one 20 m away nothing.
      const float w = 1 - std::abs(along[j] - along[i]) / span;
      if (w <= 0) continue;
      sum += points[j].y * w;
      weight += w;
    }
    smooth[i] = sum / weight;
  }
  for (std::size_t i = 0; i < points.size(); ++i) points[i].y = smooth[i];
}

HeightGrid ShapeGround(float groundSize, const TerrainPlan& terrain, const std::vector<RoadLine>& roads,
                       const std::vector<float>& roadWidths) {
  HeightGrid grid;
  // Rounds the cell count up, then shrinks the cells to fit: a ground of 100 with cells of 8 gets
  // 14 columns, 100 / 13 = 7.69 apart.
  grid.columns = grid.rows = std::max(2, static_cast<int>(std::ceil(groundSize / terrain.cellSize)) + 1);
  grid.cellSize = groundSize / static_cast<float>(grid.columns - 1);
  const float half = groundSize * 0.5f;
  grid.heights.resize(static_cast<std::size_t>(grid.columns * grid.rows));
  for (int z = 0; z < grid.rows; ++z)
    for (int x = 0; x < grid.columns; ++x)
      grid.heights[static_cast<std::size_t>(z * grid.columns + x)] = HillHeight(
          terrain, static_cast<float>(x) * grid.cellSize - half, static_cast<float>(z) * grid.cellSize - half);

  std::vector<RoadReach> reach(grid.heights.size());
  for (std::size_t i = 0; i < roads.size(); ++i) ReachFrom(roads[i], roadWidths[i] * 0.5f, grid, reach);
  for (std::size_t i = 0; i < grid.heights.size(); ++i) {
    const RoadReach& r = reach[i];
    if (r.halfWidth <= 0) continue;
    // Negative on the road and its verge, where Smoothstep clamps to 0 and the sample takes the
    // road's height. For a road 8 m wide, a sample 12.5 m from the centre line is 7 m beyond,
    // halfway up the shoulder.
    const float beyond = r.distance - r.halfWidth - kVerge;
    const float toHill = Smoothstep(beyond / kShoulder);
    grid.heights[i] = r.height + (grid.heights[i] - r.height) * toHill;
  }
  return grid;
}

}  // namespace game::level_file
