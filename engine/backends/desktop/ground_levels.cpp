#include "engine/backends/desktop/ground_levels.hpp"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

// The grid lines a level keeps along one side of the grid: every `step`-th and the last, so that
// every patch's rim (a multiple of the patch's cells, or the grid's end) is among them.
std::vector<int> LinesOf(int samples, int step) {
  std::vector<int> lines;
  for (int i = 0; i < samples - 1; i += step) lines.push_back(i);
  lines.push_back(samples - 1);
  return lines;
}

// One level of the whole grid: its lines each way and its corners' heights, lowered.
struct Level {
  std::vector<int> xs, zs;
  std::vector<int> cellX, cellZ;      // for each sample, the level's cell holding it (the last on the end line)
  std::vector<float> heights;         // at the level's corners, xs.size() a row
  std::vector<std::uint32_t> vertex;  // each corner's vertex

  float Corner(int cx, int cz) const {
    return heights[static_cast<std::size_t>(cz) * xs.size() + static_cast<std::size_t>(cx)];
  }
  // The level's surface over sample (x, z), split along the same diagonal as the grid's cells.
  float At(int x, int z) const {
    const int cx = cellX[static_cast<std::size_t>(x)], cz = cellZ[static_cast<std::size_t>(z)];
    const float u = static_cast<float>(x - xs[static_cast<std::size_t>(cx)]) /
                    static_cast<float>(xs[static_cast<std::size_t>(cx) + 1] - xs[static_cast<std::size_t>(cx)]);
    const float v = static_cast<float>(z - zs[static_cast<std::size_t>(cz)]) /
                    static_cast<float>(zs[static_cast<std::size_t>(cz) + 1] - zs[static_cast<std::size_t>(cz)]);
    const float h00 = Corner(cx, cz), h10 = Corner(cx + 1, cz), h01 = Corner(cx, cz + 1), h11 = Corner(cx + 1, cz + 1);
    if (u + v <= 1) return h00 + u * (h10 - h00) + v * (h01 - h00);
    return h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
  }
};

// Which of `lines` is sample `at` (one of them).
int LineAt(const std::vector<int>& lines, int at) {
  return static_cast<int>(std::lower_bound(lines.begin(), lines.end(), at) - lines.begin());
}

std::vector<int> CellOf(const std::vector<int>& lines, int samples) {
  std::vector<int> cell(static_cast<std::size_t>(samples));
  std::size_t c = 0;
  for (int i = 0; i < samples; ++i) {
    while (c + 2 < lines.size() && lines[c + 1] <= i) ++c;
    cell[static_cast<std::size_t>(i)] = static_cast<int>(c);
  }
  return cell;
}

class Builder {
 public:
  Builder(const MeshData& mesh, int columns)
      : mesh_(mesh), columns_(columns), rows_(static_cast<int>(mesh.vertices.size()) / columns) {}

  GroundLevels Build() {
    for (int k = 0; k < kGroundLevels; ++k) levels_[static_cast<std::size_t>(k)] = MakeLevel(1 << k);
    out_.across = (columns_ - 2) / kGroundPatchCells + 1;
    const int down = (rows_ - 2) / kGroundPatchCells + 1;
    out_.patches.resize(static_cast<std::size_t>(out_.across * down));
    for (int k = 0; k < kGroundLevels; ++k)
      for (int pz = 0; pz < down; ++pz)
        for (int px = 0; px < out_.across; ++px) AddPatchLevel(px, pz, k);
    return std::move(out_);
  }

 private:
  float Height(int x, int z) const { return mesh_.vertices[Index(x, z)].y; }
  std::uint32_t Index(int x, int z) const {
    return static_cast<std::uint32_t>(z) * static_cast<std::uint32_t>(columns_) + static_cast<std::uint32_t>(x);
  }
  std::uint32_t AddCopy(std::uint32_t of, float height) {
    out_.copies.push_back({of, height});
    return static_cast<std::uint32_t>(mesh_.vertices.size() + out_.copies.size() - 1);
  }

  Level MakeLevel(int step) {
    Level l;
    l.xs = LinesOf(columns_, step);
    l.zs = LinesOf(rows_, step);
    l.cellX = CellOf(l.xs, columns_);
    l.cellZ = CellOf(l.zs, rows_);
    const std::size_t across = l.xs.size();
    l.heights.resize(across * l.zs.size());
    for (std::size_t cz = 0; cz < l.zs.size(); ++cz)
      for (std::size_t cx = 0; cx < across; ++cx) l.heights[cz * across + cx] = Height(l.xs[cx], l.zs[cz]);
    // How far each corner must come down so that no cell of the level stands above a sample of
    // the ground inside it (the ground between samples is flat on the same diagonals, so none
    // of it rises above either).
    std::vector<float> lower(l.heights.size(), 0.0f);
    for (std::size_t cz = 0; cz + 1 < l.zs.size(); ++cz)
      for (std::size_t cx = 0; cx + 1 < across; ++cx) {
        float above[2] = {0, 0};  // the cell's two triangles: below its diagonal and beyond it
        for (int z = l.zs[cz]; z <= l.zs[cz + 1]; ++z)
          for (int x = l.xs[cx]; x <= l.xs[cx + 1]; ++x) {
            const float u = static_cast<float>(x - l.xs[cx]) / static_cast<float>(l.xs[cx + 1] - l.xs[cx]);
            const float v = static_cast<float>(z - l.zs[cz]) / static_cast<float>(l.zs[cz + 1] - l.zs[cz]);
            const float off = l.At(x, z) - Height(x, z);
            if (u + v <= 1) above[0] = std::max(above[0], off);
            if (u + v >= 1) above[1] = std::max(above[1], off);
          }
        const std::size_t a = cz * across + cx, b = a + 1, c = a + across, d = c + 1;
        for (std::size_t corner : {a, b, c}) lower[corner] = std::max(lower[corner], above[0]);
        for (std::size_t corner : {b, c, d}) lower[corner] = std::max(lower[corner], above[1]);
      }
    l.vertex.resize(l.heights.size());
    for (std::size_t cz = 0; cz < l.zs.size(); ++cz)
      for (std::size_t cx = 0; cx < across; ++cx) {
        const std::size_t i = cz * across + cx;
        const std::uint32_t own = Index(l.xs[cx], l.zs[cz]);
        l.heights[i] -= lower[i];
        l.vertex[i] = lower[i] > 0 ? AddCopy(own, l.heights[i]) : own;
      }
    return l;
  }

  void AddPatchLevel(int px, int pz, int k) {
    const Level& l = levels_[static_cast<std::size_t>(k)];
    const int x0 = px * kGroundPatchCells, x1 = std::min(x0 + kGroundPatchCells, columns_ - 1);
    const int z0 = pz * kGroundPatchCells, z1 = std::min(z0 + kGroundPatchCells, rows_ - 1);
    GroundPatch& patch = out_.patches[static_cast<std::size_t>(pz * out_.across + px)];
    GroundPatch::Level& into = patch.levels[static_cast<std::size_t>(k)];
    into.first = static_cast<std::uint32_t>(out_.indices.size());

    const int cx0 = LineAt(l.xs, x0), cx1 = LineAt(l.xs, x1), cz0 = LineAt(l.zs, z0), cz1 = LineAt(l.zs, z1);
    const std::size_t across = l.xs.size();
    auto corner = [&](int cx, int cz) {
      return l.vertex[static_cast<std::size_t>(cz) * across + static_cast<std::size_t>(cx)];
    };
    float lowest = l.Corner(cx0, cz0);  // of the level's corners and its skirts
    for (int cz = cz0; cz <= cz1; ++cz)
      for (int cx = cx0; cx <= cx1; ++cx) {
        lowest = std::min(lowest, l.Corner(cx, cz));
        if (cx == cx1 || cz == cz1) continue;
        const std::uint32_t a = corner(cx, cz), b = corner(cx + 1, cz), c = corner(cx, cz + 1),
                            d = corner(cx + 1, cz + 1);
        for (std::uint32_t i : {a, c, b, b, c, d}) out_.indices.push_back(i);
      }
    into.cells = static_cast<std::uint32_t>(out_.indices.size()) - into.first;

    // How far the level is off the ground, and how far below it any other level comes at its rim.
    Vector3 lo = mesh_.vertices[Index(x0, z0)], hi = lo;
    float deepest = 0;
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        const Vector3& v = mesh_.vertices[Index(x, z)];
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
        const float own = l.At(x, z);
        into.error = std::max(into.error, std::abs(own - v.y));
        if (x != x0 && x != x1 && z != z0 && z != z1) continue;
        for (const Level& other : levels_) deepest = std::max(deepest, own - other.At(x, z));
      }

    // The skirts, on every rim with a patch beyond it: deep enough to close the gap to any other
    // level, and a little more, so that the rasteriser's rounding where a fine rim's corners lie
    // on a coarse rim's edge cannot open a pinhole.
    const Vector3 cellSize = mesh_.vertices[Index(1, 1)] - mesh_.vertices[Index(0, 0)];
    const float depth =
        deepest + 0.02f + 0.02f * static_cast<float>(1 << k) * std::max(std::abs(cellSize.x), std::abs(cellSize.z));
    auto skirt = [&](int fromX, int fromZ, int toX, int toZ) {
      // The level's corners along the rim, in order.
      std::vector<std::size_t> along;
      for (int cz = cz0; cz <= cz1; ++cz)
        for (int cx = cx0; cx <= cx1; ++cx) {
          const int x = l.xs[static_cast<std::size_t>(cx)], z = l.zs[static_cast<std::size_t>(cz)];
          if (x >= fromX && x <= toX && z >= fromZ && z <= toZ)
            along.push_back(static_cast<std::size_t>(cz) * across + static_cast<std::size_t>(cx));
        }
      std::vector<std::uint32_t> below;
      for (std::size_t i : along) {
        const float h = l.heights[i] - depth;
        below.push_back(AddCopy(Index(l.xs[i % across], l.zs[i / across]), h));
        lowest = std::min(lowest, h);
      }
      for (std::size_t i = 0; i + 1 < along.size(); ++i) {
        const std::uint32_t p = l.vertex[along[i]], q = l.vertex[along[i + 1]];
        for (std::uint32_t v : {p, below[i], q, q, below[i], below[i + 1]}) out_.indices.push_back(v);
      }
    };
    if (z0 > 0) skirt(x0, z0, x1, z0);
    if (z1 < rows_ - 1) skirt(x0, z1, x1, z1);
    if (x0 > 0) skirt(x0, z0, x0, z1);
    if (x1 < columns_ - 1) skirt(x1, z0, x1, z1);
    into.skirts = static_cast<std::uint32_t>(out_.indices.size()) - into.first - into.cells;

    // The coarser levels and every skirt reach lower than the ground.
    if (k > 0) lo = glm::min(lo, patch.bounds.min());
    lo.y = std::min(lo.y, lowest);
    patch.bounds = {(lo + hi) * 0.5f, hi - lo};
  }

  const MeshData& mesh_;
  int columns_, rows_;
  std::array<Level, kGroundLevels> levels_;
  GroundLevels out_;
};

}  // namespace

GroundLevels BuildGroundLevels(const MeshData& mesh) {
  const int columns = mesh.gridColumns;
  if (columns < 2 || mesh.vertices.size() % static_cast<std::size_t>(columns) != 0 ||
      mesh.vertices.size() / static_cast<std::size_t>(columns) < 2)
    return {};
  return Builder(mesh, columns).Build();
}

}  // namespace engine::desktop
