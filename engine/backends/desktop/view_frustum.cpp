/*
 * Tests boxes against the six planes of a view-projection matrix; TransformBounds first brings a
 * local box into the world space that MayShow expects.
 */
#include "engine/backends/desktop/view_frustum.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine::desktop {

ViewFrustum::ViewFrustum(const glm::mat4& m) {
  // glm stores columns, so the transpose makes t[i] row i. Clip space demands -w <= x <= w, hence
  // row 3 plus or minus row 0, and likewise for y and z.
  const glm::mat4 t = glm::transpose(m);
  planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool ViewFrustum::MayShow(const Bounds& b) const {
  const Vector3 lo = b.min(), hi = b.max();
  for (const glm::vec4& p : planes_) {
    // The box's corner farthest along the plane's normal; if even that one is behind the plane,
    // the whole box is. Only the sign counts, so the planes need no normalising.
    const Vector3 far{p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z};
    if (glm::dot(Vector3(p), far) + p.w < 0) return false;
  }
  return true;
}

Bounds TransformBounds(const Bounds& local, const glm::mat4& model) {
  const Vector3 centre = Vector3(model * glm::vec4(local.center, 1));
  const glm::mat3 m(model);
  const Vector3 half = local.size * 0.5f;
  Vector3 extent{0, 0, 0};
  // Absolute values keep rotated axes from cancelling: half sizes (2, 1) turned 90 degrees become
  // (1, 2).
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(m[axis]) * half[axis];
  return {centre, extent * 2.0f};
}

}  // namespace engine::desktop
