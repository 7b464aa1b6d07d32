#include "engine/backends/desktop/custom_meshes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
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
std::vector<P> SplitIntoPatches(const std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices,
                                bool coarserFar) {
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
  // A vertex that two patches share stays where it is in both kinds of a patch, so that a near
  // patch and a far one still meet without a gap.
  constexpr std::int32_t kNone = -1, kShared = -2;
  std::vector<std::int32_t> owner(vertices.size(), kNone);
  for (std::size_t k = 0; k < cells.size(); ++k)
    for (std::uint32_t i : cells[k]) {
      std::int32_t& o = owner[i];
      if (o == kNone)
        o = static_cast<std::int32_t>(k);
      else if (o != static_cast<std::int32_t>(k))
        o = kShared;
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
  if (!coarserFar) {
    for (P& patch : patches) {
      patch.farFirst = patch.first;
      patch.farCount = patch.count;
    }
    return patches;
  }
  // The far kind of each patch: its own vertices gathered into cells twice its triangles' size,
  // each cell's vertex nearest its low corner standing for the others.
  std::size_t at = 0;
  for (const auto& c : cells) {
    if (c.empty()) continue;
    P& patch = patches[at++];
    const Vector3 size = patch.bounds.size;
    const float area = std::max(size.x * size.z, 1e-6f);
    const float cluster = 2 * std::sqrt(area / std::max(1.0f, static_cast<float>(c.size()) / 6.0f));
    std::map<std::pair<int, int>, std::uint32_t> chosen;
    auto key = [&](std::uint32_t i) {
      return std::pair{static_cast<int>(std::floor(vertices[i].x / cluster)),
                       static_cast<int>(std::floor(vertices[i].z / cluster))};
    };
    for (std::uint32_t i : c) {
      if (owner[i] == kShared) continue;
      auto [it, fresh] = chosen.emplace(key(i), i);
      const Vector3 v = vertices[i], w = vertices[it->second];
      if (!fresh && v.x + v.z < w.x + w.z) it->second = i;
    }
    auto stand = [&](std::uint32_t i) { return owner[i] == kShared ? i : chosen[key(i)]; };
    patch.farFirst = static_cast<GLsizei>(indices.size());
    for (std::size_t t = 0; t + 2 < c.size(); t += 3) {
      const std::uint32_t x = stand(c[t]), y = stand(c[t + 1]), z = stand(c[t + 2]);
      if (x == y || y == z || x == z) continue;
      for (std::uint32_t i : {x, y, z}) indices.push_back(i);
    }
    patch.farCount = static_cast<GLsizei>(indices.size()) - patch.farFirst;
  }
  return patches;
}

}  // namespace

CustomMeshes::~CustomMeshes() {
  for (auto& [key, e] : entries_) Free(e);
}

CustomMeshes::Entry CustomMeshes::Upload(const std::shared_ptr<const MeshData>& mesh) {
  const MeshData& data = *mesh;
  const bool colored = !data.colors.empty();
  const std::size_t stride = colored ? 10 : 6;
  std::vector<float> interleaved;
  interleaved.reserve(data.vertices.size() * stride);
  for (std::size_t i = 0; i < data.vertices.size(); ++i) {
    // Missing normals become zero ones, which the shader lights as facing up.
    const Vector3 n = i < data.normals.size() ? data.normals[i] : Vector3(0);
    for (float f : {data.vertices[i].x, data.vertices[i].y, data.vertices[i].z, n.x, n.y, n.z})
      interleaved.push_back(f);
    if (colored) {
      const Color c = i < data.colors.size() ? data.colors[i] : Color::white;
      for (float f : {c.r, c.g, c.b, c.a}) interleaved.push_back(f);
    }
  }
  // Whole triangles whose corners exist: a stray index must not read past the buffer.
  std::vector<std::uint32_t> indices;
  indices.reserve(data.indices.size());
  for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
    const std::uint32_t a = data.indices[t], b = data.indices[t + 1], c = data.indices[t + 2];
    if (a < data.vertices.size() && b < data.vertices.size() && c < data.vertices.size())
      for (std::uint32_t i : {a, b, c}) indices.push_back(i);
  }

  Entry e;
  e.patches = SplitIntoPatches<Patch>(data.vertices, indices, data.coarserFar);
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

void CustomMeshes::Draw(const std::shared_ptr<const MeshData>& mesh, const glm::mat4& model, const ViewFrustum& seen,
                        const Vector3& eye, float farFrom) {
  const Entry* e = Find(mesh);
  if (!e) return;
  glBindVertexArray(e->vao);
  if (e->patches.empty()) {
    glDrawElements(GL_TRIANGLES, e->count, GL_UNSIGNED_INT, nullptr);
    return;
  }
  // Neighbouring patches that both show go out as one call.
  GLsizei first = 0, count = 0;
  auto flush = [&] {
    if (count > 0)
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    count = 0;
  };
  for (const Patch& p : e->patches) {
    const Bounds box = TransformBounds(p.bounds, model);
    if (!seen.MayShow(box)) continue;
    const bool far = Distance(glm::clamp(eye, box.min(), box.max()), eye) > farFrom;
    const GLsizei from = far ? p.farFirst : p.first, n = far ? p.farCount : p.count;
    if (count > 0 && first + count != from) flush();
    if (count == 0) first = from;
    count += n;
  }
  flush();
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
