#pragma once
// The built-in meshes (primitive_mesh.hpp) on the GPU, plus the unit quad the UI is drawn with and
// an empty vertex array for passes that make their vertices in the shader.
#include <array>

#include "engine/backends/desktop/gl.hpp"
#include "engine/media/primitive_mesh.hpp"

namespace engine::desktop {

class GpuMeshes {
 public:
  GpuMeshes();  // needs a current GL context
  ~GpuMeshes();
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;

  // Positions at attribute 0, normals at attribute 1; `far` picks the kind with fewer facets.
  void Draw(PrimitiveMesh mesh, bool far = false) const;
  // The square 0..1 × 0..1 as a triangle strip, positions (vec2) at attribute 0.
  void DrawQuad() const;
  // Three vertices without attributes (a full-screen triangle made from gl_VertexID).
  void DrawFullScreenTriangle() const;

 private:
  struct Mesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei count = 0;
  };
  static constexpr std::size_t kKinds = 6;
  std::array<Mesh, 2 * kKinds> meshes_{};  // near kinds, then far ones
  GLuint quadVao_ = 0, quadBuffer_ = 0, emptyVao_ = 0;
};

}  // namespace engine::desktop
