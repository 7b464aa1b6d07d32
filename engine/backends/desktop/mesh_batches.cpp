#include "engine/backends/desktop/mesh_batches.hpp"

#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::desktop {

glm::mat3 NormalMatrix(const glm::mat4& model) {
  const glm::mat3 m(model);
  return std::fabs(glm::determinant(m)) > 1e-12f ? glm::inverseTranspose(m) : m;
}

void MeshBatches::Clear() {
  for (auto& b : batches_) b.clear();
}

void MeshBatches::Add(PrimitiveMesh mesh, bool far, const glm::mat4& model, const Color& color) {
  auto& b = batches_[static_cast<std::size_t>(mesh) + (far ? GpuMeshes::kKinds : 0)];
  const float* m = glm::value_ptr(model);
  b.insert(b.end(), m, m + 16);
  const glm::mat3 normal = NormalMatrix(model);
  const float* n = glm::value_ptr(normal);
  b.insert(b.end(), n, n + 9);
  b.insert(b.end(), {color.r, color.g, color.b, color.a});
}

void MeshBatches::Draw(const GpuMeshes& meshes) const {
  for (std::size_t k = 0; k < batches_.size(); ++k) {
    const auto& b = batches_[k];
    if (b.empty()) continue;
    meshes.DrawInstances(static_cast<PrimitiveMesh>(k % GpuMeshes::kKinds), k >= GpuMeshes::kKinds, b.data(),
                         static_cast<GLsizei>(b.size() / GpuMeshes::kInstanceFloats));
  }
}

}  // namespace engine::desktop
