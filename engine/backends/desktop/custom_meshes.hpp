#pragma once
// Meshes made in code (MeshRenderer::customMesh) on the GPU: each MeshData is uploaded the first
// time it is drawn and freed once nothing holds it any more (Sweep, once a frame). A large mesh
// is stored in patches of nearby triangles so that what the view cannot see of it is left out;
// the ground in patches with coarser levels for far away (ground_levels.hpp).
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backends/desktop/gl.hpp"
#include "engine/backends/desktop/ground_levels.hpp"
#include "engine/backends/desktop/view_frustum.hpp"
#include "engine/media/primitive_mesh.hpp"

namespace engine::desktop {

// How finely a view sees the ground: from where, and how many pixels a metre across covers one
// metre in front of the eye (anywhere, for a view without perspective; 0: the finest everywhere).
struct GroundView {
  Vector3 eye{0};
  float pixelsPerUnit = 0;
  bool perspective = true;
};

class CustomMeshes {
 public:
  CustomMeshes() = default;
  ~CustomMeshes();
  CustomMeshes(const CustomMeshes&) = delete;
  CustomMeshes& operator=(const CustomMeshes&) = delete;

  // Positions at attribute 0, normals at 1 and, when the mesh has them, colours at 2 (otherwise
  // attribute 2 is left to its current constant value).
  void Draw(const std::shared_ptr<const MeshData>& mesh);
  // Only the patches of the mesh, placed by `model`, that may show in `seen`; a ground
  // (MeshData::gridColumns) far away at the coarsest level that `view` sees as the ground.
  void Draw(const std::shared_ptr<const MeshData>& mesh, const glm::mat4& model, const ViewFrustum& seen,
            const GroundView& view);
  void Sweep();
  // How many meshes are on the GPU.
  std::size_t count() const { return entries_.size(); }

 private:
  struct Patch {
    GLsizei first = 0, count = 0;  // in indices
    Bounds bounds;                 // in the mesh's own space
  };
  struct Entry {
    std::weak_ptr<const MeshData> data;
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei count = 0;
    std::vector<Patch> patches;       // empty for a mesh drawn whole
    std::vector<GroundPatch> ground;  // a ground's patches and their levels, row by row
    int groundAcross = 0;
  };
  static Entry Upload(const std::shared_ptr<const MeshData>& mesh);
  const Entry* Find(const std::shared_ptr<const MeshData>& mesh);
  static void Free(Entry& e);
  void DrawGround(const Entry& e, const glm::mat4& model, const ViewFrustum& seen, const GroundView& view);

  // Each ground patch's level in this draw, and whether it may show.
  std::vector<int> levels_;
  std::vector<bool> shows_;

  std::unordered_map<const MeshData*, Entry> entries_;
};

}  // namespace engine::desktop
