#include "engine/media/mesh_renderer.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Bounds MeshRenderer::localBounds() const {
  if (!customMesh) return LocalBounds(mesh);
  // Same owner: the very mesh whose box is kept (a new mesh at a reused address is not).
  const bool same = !boundsOf_.owner_before(customMesh) && !customMesh.owner_before(boundsOf_) && !boundsOf_.expired();
  if (!same) {
    customBounds_ = MeshBounds(*customMesh);
    boundsOf_ = customMesh;
  }
  return customBounds_;
}

Bounds MeshRenderer::worldBounds() const {
  const Bounds local = localBounds();
  const glm::mat4 m = transform().localToWorldMatrix();
  Vector3 lo{1e30f}, hi{-1e30f};
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{i & 1 ? local.max().x : local.min().x, i & 2 ? local.max().y : local.min().y,
                         i & 4 ? local.max().z : local.min().z};
    const Vector3 w{m * glm::vec4(corner, 1)};
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
