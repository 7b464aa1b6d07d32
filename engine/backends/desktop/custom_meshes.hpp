#pragma once
// Meshes made in code (MeshRenderer::customMesh) on the GPU: each MeshData is uploaded the first
// time it is drawn and freed once nothing holds it any more (Sweep, once a frame). A large mesh
// (the ground) is stored in patches of nearby triangles so that what the view cannot see of it
// is left out.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backends/desktop/gl.hpp"
#include "engine/backends/desktop/view_frustum.hpp"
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
  // Only the patches of the mesh, placed by `model`, that may show in `seen`; those wholly more
  // than `farFrom` metres from `eye` with about a quarter of their triangles if the mesh is
  // MeshData::coarserFar.
  void Draw(const std::shared_ptr<const MeshData>& mesh, const glm::mat4& model, const ViewFrustum& seen,
            const Vector3& eye, float farFrom);
  void Sweep();
  // How many meshes are on the GPU.
  std::size_t count() const { return entries_.size(); }

 private:
  struct Patch {
    GLsizei first = 0, count = 0;        // in indices
    GLsizei farFirst = 0, farCount = 0;  // the kind with fewer triangles
    Bounds bounds;                       // in the mesh's own space
  };
  struct Entry {
    std::weak_ptr<const MeshData> data;
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei count = 0;
    std::vector<Patch> patches;  // empty for a mesh drawn whole
  };
  static Entry Upload(const std::shared_ptr<const MeshData>& mesh);
  const Entry* Find(const std::shared_ptr<const MeshData>& mesh);
  static void Free(Entry& e);

  std::unordered_map<const MeshData*, Entry> entries_;
};

}  // namespace engine::desktop
