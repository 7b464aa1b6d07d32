#include "engine/backends/desktop/custom_meshes.hpp"

#include <vector>

namespace engine::desktop {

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

void CustomMeshes::Draw(const std::shared_ptr<const MeshData>& mesh) {
  if (!mesh) return;
  auto it = entries_.find(mesh.get());
  if (it != entries_.end() && it->second.data.expired()) {
    // A mesh that went away and a new one that came at the same address.
    Free(it->second);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) it = entries_.emplace(mesh.get(), Upload(mesh)).first;
  if (it->second.count == 0) return;
  glBindVertexArray(it->second.vao);
  glDrawElements(GL_TRIANGLES, it->second.count, GL_UNSIGNED_INT, nullptr);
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
