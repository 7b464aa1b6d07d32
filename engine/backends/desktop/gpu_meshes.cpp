/*
 * Uploads the built-in meshes once, at construction, so that a draw later only binds a vertex
 * array and issues its call. Each mesh and detail pair has one vertex buffer and one index buffer,
 * reached through two vertex arrays: a plain one, and one that also reads per-instance columns
 * from a buffer shared by the instanced draws. The draws depend on state recorded in those arrays
 * during construction. The GL context has to be current for the draws and the destructor too.
 */
#include "engine/backends/desktop/gpu_meshes.hpp"

#include <vector>

namespace engine::desktop {
namespace {

// A mesh's own vertices: positions at attribute 0, normals at 1.
void PointAtVertices(GLuint vertices, GLuint indices) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  // The bound vertex array records this index buffer binding, so the caller must bind the array
  // first. The vertex buffer is different: each glVertexAttribPointer call below captures
  // whichever one is bound at that moment.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
}

// One instance's model matrix (four columns), normal matrix (three) and colour, each a column
// of the buffer that advances once per instance.
void PointAtInstances(GLuint instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  constexpr auto stride = static_cast<GLsizei>(GpuMeshes::kInstanceFloats * sizeof(float));
  std::size_t at = 0;
  // Starts at 3, leaving location 2 unused. The widths add up to 29 floats, which must equal
  // kInstanceFloats: the model's columns begin at floats 0, 4, 8 and 12, the normal matrix's at
  // 16, 19 and 22, and the colour at 25, location 10.
  GLuint location = 3;
  for (int width : {4, 4, 4, 4, 3, 3, 3, 4}) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(at * sizeof(float)));
    glVertexAttribDivisor(location, 1);
    at += static_cast<std::size_t>(width);
    ++location;
  }
}

}  // namespace

GpuMeshes::GpuMeshes() {
  glGenBuffers(1, &instanceBuffer_);
  for (std::size_t k = 0; k < meshes_.size(); ++k) {
    // Kinds vary fastest: with 6 kinds, k = 8 is kind 2 at detail 1. Of() computes the same index
    // the other way, so the two must change together.
    const auto kind = static_cast<PrimitiveMesh>(k % kKinds);
    const MeshData& data = PrimitiveMeshData(kind, static_cast<MeshDetail>(k / kKinds));
    std::vector<float> interleaved;
    interleaved.reserve(data.vertices.size() * 6);
    for (std::size_t i = 0; i < data.vertices.size(); ++i)
      for (float f : {data.vertices[i].x, data.vertices[i].y, data.vertices[i].z, data.normals[i].x, data.normals[i].y,
                      data.normals[i].z})
        interleaved.push_back(f);
    Mesh& m = meshes_[k];
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    PointAtVertices(m.vertices, m.indices);
    glGenVertexArrays(1, &m.instancedVao);
    glBindVertexArray(m.instancedVao);
    PointAtVertices(m.vertices, m.indices);
    PointAtInstances(instanceBuffer_);
    m.count = static_cast<GLsizei>(data.indices.size());
  }
  glGenVertexArrays(1, &emptyVao_);
  // Leaves no mesh's array bound, so a later index buffer binding elsewhere cannot overwrite the
  // one recorded for the last mesh.
  glBindVertexArray(0);
}

GpuMeshes::~GpuMeshes() {
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
    glDeleteVertexArrays(1, &m.vao);
    glDeleteVertexArrays(1, &m.instancedVao);
  }
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &emptyVao_);
}

const GpuMeshes::Mesh& GpuMeshes::Of(PrimitiveMesh mesh, MeshDetail detail) const {
  return meshes_[static_cast<std::size_t>(detail) * kKinds + static_cast<std::size_t>(mesh)];
}

void GpuMeshes::Draw(PrimitiveMesh mesh, MeshDetail detail) const {
  const Mesh& m = Of(mesh, detail);
  glBindVertexArray(m.vao);
  glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
}

void GpuMeshes::DrawInstances(PrimitiveMesh mesh, MeshDetail detail, const float* instances, GLsizei count) const {
  if (count <= 0) return;
  const Mesh& m = Of(mesh, detail);
  glBindVertexArray(m.instancedVao);
  // A vertex array does not restore this binding, and glBufferData fills whatever is bound here.
  // The instanced arrays refer to the buffer by name, so they stay valid when its storage is
  // replaced.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Fresh storage for each draw, so the driver never waits on the last one's copies.
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(static_cast<std::size_t>(count) * kInstanceFloats * sizeof(float)), instances,
               GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, count);
}

void GpuMeshes::DrawFullScreenTriangle() const {
  // The core profile refuses to draw with no vertex array bound, even when the shader reads no
  // attributes.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::desktop
