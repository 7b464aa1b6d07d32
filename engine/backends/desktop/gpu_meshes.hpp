#pragma once
// The built-in meshes (primitive_mesh.hpp) on the GPU, one by one or many copies in a draw, plus
// an empty vertex array for passes that make their vertices in the shader.
#include <array>
#include <cstddef>

#include "engine/backends/desktop/gl.hpp"
#include "engine/media/primitive_mesh.hpp"

namespace engine::desktop {

class GpuMeshes {
 public:
  GpuMeshes();  // needs a current GL context
  ~GpuMeshes();
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;

  // Positions at attribute 0, normals at attribute 1.
  void Draw(PrimitiveMesh mesh, MeshDetail detail = MeshDetail::Near) const;
  // `count` copies of the mesh in one draw, each with kInstanceFloats floats of its own from
  // `instances`: a model matrix at attributes 3-6, a normal matrix at 7-9 and a colour at 10.
  static constexpr std::size_t kInstanceFloats = 16 + 9 + 4;
  void DrawInstances(PrimitiveMesh mesh, MeshDetail detail, const float* instances, GLsizei count) const;
  // Three vertices without attributes (a full-screen triangle made from gl_VertexID).
  void DrawFullScreenTriangle() const;

  static constexpr std::size_t kKinds = 6;  // of PrimitiveMesh

 private:
  struct Mesh {
    GLuint vao = 0, instancedVao = 0, vertices = 0, indices = 0;
    GLsizei count = 0;
  };
  const Mesh& Of(PrimitiveMesh mesh, MeshDetail detail) const;
  std::array<Mesh, kMeshDetails * kKinds> meshes_{};  // by detail, then kind
  GLuint instanceBuffer_ = 0, emptyVao_ = 0;
};

}  // namespace engine::desktop
