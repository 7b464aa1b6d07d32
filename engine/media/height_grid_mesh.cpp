/*
 * Turns a row-major list of heights into a triangle mesh centred on the local origin, and answers
 * height queries on that same surface. Both functions read their input through a Grid, which
 * cleans up the sizes and heights, so they agree on the layout. They must also split each cell
 * along the same diagonal, or queried heights would leave the drawn triangles.
 */
#include "engine/media/height_grid_mesh.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Grid {
  int columns, rows;
  float cell;
  // Held by reference: a Grid must not outlive the caller's vector.
  const std::vector<float>& heights;

  // At least two points a side guarantees one cell, and the positive minimum keeps divisions by
  // the cell size valid.
  Grid(int c, int r, float size, const std::vector<float>& h)
      : columns(std::max(2, c)), rows(std::max(2, r)), cell(std::max(1e-3f, std::abs(size))), heights(h) {}

  // Heights beyond the end of a short list, and non-finite ones, count as 0.
  float At(int x, int z) const {
    const auto i = static_cast<std::size_t>(z) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x);
    const float h = i < heights.size() ? heights[i] : 0.0f;
    return std::isfinite(h) ? h : 0.0f;
  }
  Vector3 Point(int x, int z) const {
    return {(static_cast<float>(x) - static_cast<float>(columns - 1) * 0.5f) * cell, At(x, z),
            (static_cast<float>(z) - static_cast<float>(rows - 1) * 0.5f) * cell};
  }
};

}  // namespace

float HeightGridAt(int columns, int rows, float cellSize, const std::vector<float>& heights, float localX,
                   float localZ) {
  const Grid g(columns, rows, cellSize, heights);
  const float maxX = static_cast<float>(g.columns - 1), maxZ = static_cast<float>(g.rows - 1);
  float gx = localX / g.cell + maxX * 0.5f, gz = localZ / g.cell + maxZ * 0.5f;
  // A point off the grid takes the edge's height; a non-finite coordinate becomes 0 before the
  // integer cast.
  gx = std::isfinite(gx) ? std::clamp(gx, 0.0f, maxX) : 0.0f;
  gz = std::isfinite(gz) ? std::clamp(gz, 0.0f, maxZ) : 0.0f;
  // The far edge belongs to the last cell: with 3 columns, gx = 2 gives x = 1 and u = 1, so x + 1
  // stays in range.
  const int x = std::min(static_cast<int>(gx), g.columns - 2), z = std::min(static_cast<int>(gz), g.rows - 2);
  const float u = gx - static_cast<float>(x), v = gz - static_cast<float>(z);
  const float h00 = g.At(x, z), h10 = g.At(x + 1, z), h01 = g.At(x, z + 1), h11 = g.At(x + 1, z + 1);
  // Which side of the cell's diagonal the point is on (see the header).
  if (u + v <= 1) return h00 + u * (h10 - h00) + v * (h01 - h00);
  return h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
}

std::shared_ptr<MeshData> HeightGridMesh(int columns, int rows, float cellSize, const std::vector<float>& heights,
                                         const std::vector<Color>* colors) {
  const Grid g(columns, rows, cellSize, heights);
  auto mesh = std::make_shared<MeshData>();
  mesh->gridColumns = g.columns;
  const auto count = static_cast<std::size_t>(g.columns) * static_cast<std::size_t>(g.rows);
  mesh->vertices.reserve(count);
  for (int z = 0; z < g.rows; ++z)
    for (int x = 0; x < g.columns; ++x) mesh->vertices.push_back(g.Point(x, z));
  mesh->normals.assign(count, Vector3(0));
  mesh->indices.reserve(static_cast<std::size_t>(g.columns - 1) * static_cast<std::size_t>(g.rows - 1) * 6);
  const auto cols = static_cast<std::uint32_t>(g.columns);
  for (std::uint32_t z = 0; z + 1 < static_cast<std::uint32_t>(g.rows); ++z)
    for (std::uint32_t x = 0; x + 1 < cols; ++x) {
      const std::uint32_t a = z * cols + x, b = a + 1, c = a + cols, d = c + 1;  // a (x,z) b (x+1,z) c (x,z+1)
      // Both triangles share the edge b-c, and this winding makes their cross products point to
      // +y.
      for (std::uint32_t i : {a, c, b, b, c, d}) mesh->indices.push_back(i);
    }
  // Smooth normals: each vertex takes the area-weighted normals of the triangles around it.
  for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
    const std::uint32_t i0 = mesh->indices[t], i1 = mesh->indices[t + 1], i2 = mesh->indices[t + 2];
    // Left unnormalized: its length is twice the triangle's area, which gives the weighting.
    const Vector3 n = glm::cross(mesh->vertices[i1] - mesh->vertices[i0], mesh->vertices[i2] - mesh->vertices[i0]);
    for (std::uint32_t i : {i0, i1, i2}) mesh->normals[i] += n;
  }
  for (Vector3& n : mesh->normals) n = glm::normalize(n);
  if (colors) {
    mesh->colors.assign(colors->begin(),
                        colors->begin() + static_cast<std::ptrdiff_t>(std::min(colors->size(), count)));
    // Surplus colours were cut off above; vertices without one become white.
    mesh->colors.resize(count, Color::white);
  }
  return mesh;
}

}  // namespace engine
