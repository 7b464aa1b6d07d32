#include "engine/backends/desktop/custom_meshes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::desktop {
namespace {

// Below this many triangles a mesh is drawn whole; above it, in patches of about kPatch: small
// enough that little of a patch the view just touches lies outside it (neighbouring patches
// still go out as one draw).
constexpr std::size_t kSplitAbove = 4096, kPatch = 256;

// Reorders whole triangles into a grid of patches across the mesh's ground plan (x, z), each
// patch contiguous in `indices`.
template <typename P>
std::vector<P> SplitIntoPatches(const std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) {
  const std::size_t triangles = indices.size() / 3;
  if (triangles <= kSplitAbove) return {};
  Vector3 lo = vertices[indices[0]], hi = lo;
  for (std::uint32_t i : indices) {
    lo = glm::min(lo, vertices[i]);
    hi = glm::max(hi, vertices[i]);
  }
  const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(triangles) / kPatch))));
  auto cell = [&](float v, float a, float b) {
    return b > a ? std::clamp(static_cast<int>((v - a) / (b - a) * static_cast<float>(side)), 0, side - 1) : 0;
  };
  std::vector<std::vector<std::uint32_t>> cells(static_cast<std::size_t>(side * side));
  for (std::size_t t = 0; t < triangles; ++t) {
    const Vector3 c = (vertices[indices[3 * t]] + vertices[indices[3 * t + 1]] + vertices[indices[3 * t + 2]]) / 3.0f;
    auto& into = cells[static_cast<std::size_t>(cell(c.z, lo.z, hi.z) * side + cell(c.x, lo.x, hi.x))];
    into.insert(into.end(), indices.begin() + static_cast<std::ptrdiff_t>(3 * t),
                indices.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
  }
  std::vector<P> patches;
  indices.clear();
  for (const auto& c : cells) {
    if (c.empty()) continue;
    Vector3 a = vertices[c[0]], b = a;
    for (std::uint32_t i : c) {
      a = glm::min(a, vertices[i]);
      b = glm::max(b, vertices[i]);
    }
    P patch;
    patch.first = static_cast<GLsizei>(indices.size());
    patch.count = static_cast<GLsizei>(c.size());
    patch.bounds = {(a + b) * 0.5f, b - a};
    patches.push_back(patch);
    indices.insert(indices.end(), c.begin(), c.end());
  }
  return patches;
}

// Near the eye the ground keeps every cell whatever its shape: there a level's lowered corners
// would show under the wheels and things standing on it.
constexpr float kFullGroundWithin = 35;
// Farther off, the coarsest level that is at most this many pixels off the ground.
constexpr float kGroundPixelsOff = 1;

int GroundLevelFor(const GroundPatch& patch, float distance, float upScale, const GroundView& view) {
  if (view.pixelsPerUnit <= 0 || (view.perspective && distance < kFullGroundWithin)) return 0;
  const float metresPerPixel = (view.perspective ? distance : 1.0f) / view.pixelsPerUnit;
  const float allowed = kGroundPixelsOff * metresPerPixel / std::max(upScale, 1e-6f);
  for (int k = kGroundLevels - 1; k > 0; --k)
    if (patch.levels[static_cast<std::size_t>(k)].error <= allowed) return k;
  return 0;
}

}  // namespace

CustomMeshes::~CustomMeshes() {
  for (auto& [key, e] : entries_) Free(e);
}

CustomMeshes::Entry CustomMeshes::Upload(const std::shared_ptr<const MeshData>& mesh) {
  const MeshData& data = *mesh;
  Entry e;
  GroundLevels ground;
  if (data.gridColumns > 0 && data.indices.size() / 3 > kSplitAbove) ground = BuildGroundLevels(data);
  const bool colored = !data.colors.empty();
  const std::size_t stride = colored ? 10 : 6;
  std::vector<float> interleaved;
  interleaved.reserve((data.vertices.size() + ground.copies.size()) * stride);
  auto add = [&](std::size_t i, float height) {
    // Missing normals become zero ones, which the shader lights as facing up.
    const Vector3 n = i < data.normals.size() ? data.normals[i] : Vector3(0);
    for (float f : {data.vertices[i].x, height, data.vertices[i].z, n.x, n.y, n.z}) interleaved.push_back(f);
    if (colored) {
      const Color c = i < data.colors.size() ? data.colors[i] : Color::white;
      for (float f : {c.r, c.g, c.b, c.a}) interleaved.push_back(f);
    }
  };
  for (std::size_t i = 0; i < data.vertices.size(); ++i) add(i, data.vertices[i].y);
  for (const GroundLevels::Copy& c : ground.copies) add(c.of, c.height);
  std::vector<std::uint32_t> indices;
  if (!ground.patches.empty()) {
    indices = std::move(ground.indices);
    e.ground = std::move(ground.patches);
    e.groundAcross = ground.across;
  } else {
    // Whole triangles whose corners exist: a stray index must not read past the buffer.
    indices.reserve(data.indices.size());
    for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
      const std::uint32_t a = data.indices[t], b = data.indices[t + 1], c = data.indices[t + 2];
      if (a < data.vertices.size() && b < data.vertices.size() && c < data.vertices.size())
        for (std::uint32_t i : {a, b, c}) indices.push_back(i);
    }
    e.patches = SplitIntoPatches<Patch>(data.vertices, indices);
  }
  e.data = mesh;
  e.count = static_cast<GLsizei>(indices.size());
  glGenVertexArrays(1, &e.vao);
  glBindVertexArray(e.vao);
  glGenBuffers(1, &e.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, e.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &e.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  const auto bytes = static_cast<GLsizei>(stride * sizeof(float));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, bytes, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(3 * sizeof(float)));
  if (colored) {
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(6 * sizeof(float)));
  }
  glBindVertexArray(0);
  return e;
}

void CustomMeshes::Free(Entry& e) {
  glDeleteBuffers(1, &e.vertices);
  glDeleteBuffers(1, &e.indices);
  glDeleteVertexArrays(1, &e.vao);
  e = {};
}

const CustomMeshes::Entry* CustomMeshes::Find(const std::shared_ptr<const MeshData>& mesh) {
  if (!mesh) return nullptr;
  auto it = entries_.find(mesh.get());
  if (it != entries_.end() && it->second.data.expired()) {
    // A mesh that went away and a new one that came at the same address.
    Free(it->second);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) it = entries_.emplace(mesh.get(), Upload(mesh)).first;
  return it->second.count == 0 ? nullptr : &it->second;
}

void CustomMeshes::Draw(const std::shared_ptr<const MeshData>& mesh) {
  const Entry* e = Find(mesh);
  if (!e) return;
  glBindVertexArray(e->vao);
  glDrawElements(GL_TRIANGLES, e->count, GL_UNSIGNED_INT, nullptr);
}

namespace {

// Ranges of indices drawn in as few calls as they allow: each one that goes on from the last
// joins it.
class IndexRuns {
 public:
  void Add(GLsizei from, GLsizei n) {
    if (n <= 0) return;
    if (count_ > 0 && first_ + count_ != from) Flush();
    if (count_ == 0) first_ = from;
    count_ += n;
  }
  void Flush() {
    if (count_ > 0)
      glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(first_) * sizeof(std::uint32_t)));
    count_ = 0;
  }

 private:
  GLsizei first_ = 0, count_ = 0;
};

}  // namespace

void CustomMeshes::Draw(const std::shared_ptr<const MeshData>& mesh, const glm::mat4& model, const ViewFrustum& seen,
                        const GroundView& view) {
  const Entry* e = Find(mesh);
  if (!e) return;
  glBindVertexArray(e->vao);
  if (!e->ground.empty()) {
    DrawGround(*e, model, seen, view);
    return;
  }
  if (e->patches.empty()) {
    glDrawElements(GL_TRIANGLES, e->count, GL_UNSIGNED_INT, nullptr);
    return;
  }
  // Neighbouring patches that both show go out as one call.
  IndexRuns runs;
  for (const Patch& p : e->patches)
    if (seen.MayShow(TransformBounds(p.bounds, model))) runs.Add(p.first, p.count);
  runs.Flush();
}

void CustomMeshes::DrawGround(const Entry& e, const glm::mat4& model, const ViewFrustum& seen, const GroundView& view) {
  const float upScale = glm::length(Vector3(model[1]));
  // Every patch's level, seen or not: a seen one's skirts depend on its neighbours'.
  std::vector<int>& level = levels_;
  std::vector<bool>& shows = shows_;
  level.resize(e.ground.size());
  shows.resize(e.ground.size());
  for (std::size_t i = 0; i < e.ground.size(); ++i) {
    const Bounds box = TransformBounds(e.ground[i].bounds, model);
    shows[i] = seen.MayShow(box);
    level[i] =
        GroundLevelFor(e.ground[i], Distance(glm::clamp(view.eye, box.min(), box.max()), view.eye), upScale, view);
  }
  const int across = e.groundAcross, down = static_cast<int>(e.ground.size()) / std::max(1, across);
  auto differs = [&](int x, int z, int than) {
    return x >= 0 && z >= 0 && x < across && z < down && level[static_cast<std::size_t>(z * across + x)] != than;
  };
  // Level by level, as the indices lie, so that neighbours at one level go out as one call.
  IndexRuns runs;
  for (int k = 0; k < kGroundLevels; ++k)
    for (int z = 0; z < down; ++z)
      for (int x = 0; x < across; ++x) {
        const auto i = static_cast<std::size_t>(z * across + x);
        if (!shows[i] || level[i] != k) continue;
        const GroundPatch::Level& l = e.ground[i].levels[static_cast<std::size_t>(k)];
        // Skirts only where a neighbour is drawn at another level: elsewhere the rims meet.
        const bool skirts =
            differs(x - 1, z, k) || differs(x + 1, z, k) || differs(x, z - 1, k) || differs(x, z + 1, k);
        runs.Add(static_cast<GLsizei>(l.first), static_cast<GLsizei>(l.cells + (skirts ? l.skirts : 0)));
      }
  runs.Flush();
}

void CustomMeshes::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.data.expired()) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::desktop
