/*
 * Packs each object's matrices and colour into flat float lists, one for each mesh and detail,
 * which Draw hands over as instanced draws. A frame clears the lists, adds its objects and then
 * draws; drawing leaves the lists as they are, so several passes can reuse them.
 */
#include "engine/backends/desktop/mesh_batches.hpp"

#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::desktop {

glm::mat3 NormalMatrix(const glm::mat4& model) {
  const glm::mat3 m(model);
  // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
  // gives (0.5, 1, 1).
  return std::fabs(glm::determinant(m)) > 1e-12f ? glm::inverseTranspose(m) : m;
}

void MeshBatches::Clear() {
  for (Batches* batches : {&closed_, &twoSided_})
    for (auto& b : *batches) b.clear();
}

void MeshBatches::Add(PrimitiveMesh mesh, MeshDetail detail, const glm::mat4& model, const Color& color) {
  // A negative determinant means mirrored: (-1, 1, 1) is, while (-1, -1, 1) is only a half turn.
  const bool twoSided = mesh == PrimitiveMesh::Plane || glm::determinant(glm::mat3(model)) < 0;
  auto& b = (twoSided ? twoSided_
                      : closed_)[static_cast<std::size_t>(detail) * GpuMeshes::kKinds + static_cast<std::size_t>(mesh)];
  // The order and the 29 floats pushed from here on must match the attribute layout in
  // gpu_meshes.cpp, and Draw divides by that count to find the number of instances.
  const float* m = glm::value_ptr(model);
  b.insert(b.end(), m, m + 16);
  const glm::mat3 normal = NormalMatrix(model);
  const float* n = glm::value_ptr(normal);
  b.insert(b.end(), n, n + 9);
  b.insert(b.end(), {color.r, color.g, color.b, color.a});
}

void MeshBatches::Draw(const GpuMeshes& meshes, bool cullBackFaces) const {
  auto draw = [&](const Batches& batches) {
    for (std::size_t k = 0; k < batches.size(); ++k) {
      const auto& b = batches[k];
      if (b.empty()) continue;
      meshes.DrawInstances(static_cast<PrimitiveMesh>(k % GpuMeshes::kKinds),
                           static_cast<MeshDetail>(k / GpuMeshes::kKinds), b.data(),
                           static_cast<GLsizei>(b.size() / GpuMeshes::kInstanceFloats));
    }
  };
  if (cullBackFaces) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The meshes wind counter-clockwise seen from outside in the engine's left-handed world,
    // which comes out clockwise on the screen.
    glFrontFace(GL_CW);
  }
  draw(closed_);
  glDisable(GL_CULL_FACE);
  draw(twoSided_);
}

}  // namespace engine::desktop
