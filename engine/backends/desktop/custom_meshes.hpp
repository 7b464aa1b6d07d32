#pragma once
// Meshes made in code (MeshRenderer::customMesh) on the GPU: each MeshData is uploaded the first
// time it is drawn and freed once nothing holds it any more (Sweep, once a frame).
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/backends/desktop/gl.hpp"
#include "engine/media/primitive_mesh.hpp"

namespace engine::desktop {

class CustomMeshes {
 public:
  CustomMeshes() = default;
  ~CustomMeshes();
  CustomMeshes(const CustomMeshes&) = delete;
  CustomMeshes& operator=(const CustomMeshes&) = delete;

  // Positions at attribute 0, normals at 1 and, when the mesh has them, colours at 2 (otherwise
  // attribute 2 is left to its current constant value).
  void Draw(const std::shared_ptr<const MeshData>& mesh);
  void Sweep();
  // How many meshes are on the GPU.
  std::size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const MeshData> data;
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei count = 0;
  };
  static Entry Upload(const std::shared_ptr<const MeshData>& mesh);
  static void Free(Entry& e);

  std::unordered_map<const MeshData*, Entry> entries_;
};

}  // namespace engine::desktop
