#pragma once
// Objects of the built-in meshes gathered by mesh (and its detail), so that each kind goes to
// the GPU in one instanced draw: a software renderer spends more on a draw than on the few hundred
// triangles of a tree or a fence post, and a level has hundreds of them.
#include <array>
#include <vector>

#include "engine/backends/desktop/gpu_meshes.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine::desktop {

// Inverse-transpose for normals; an object flattened to nothing along an axis keeps its model
// matrix (the shader normalises), rather than dividing by zero.
glm::mat3 NormalMatrix(const glm::mat4& model);

class MeshBatches {
 public:
  void Clear();
  void Add(PrimitiveMesh mesh, MeshDetail detail, const glm::mat4& model, const Color& color);
  // One draw per kind that has objects, for the program in use (it reads the instance
  // attributes: GpuMeshes::DrawInstances). With `cullBackFaces`, the closed meshes' faces turned
  // away from the camera are dropped before they cost any pixels; the plane and mirrored objects
  // (whose faces wind the other way) keep both sides.
  void Draw(const GpuMeshes& meshes, bool cullBackFaces) const;

 private:
  using Batches = std::array<std::vector<float>, kMeshDetails * GpuMeshes::kKinds>;  // by detail, then kind
  Batches closed_, twoSided_;
};

}  // namespace engine::desktop
