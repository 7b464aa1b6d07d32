#pragma once
// A view's six clipping planes, for dropping what a camera (or the sun's shadow box) cannot see
// before it reaches the GPU.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/media/primitive_mesh.hpp"

namespace engine::desktop {

class ViewFrustum {
 public:
  // From a combined view-projection matrix (OpenGL clip space).
  explicit ViewFrustum(const glm::mat4& viewProjection);
  // False only when the box lies wholly outside one plane.
  bool MayShow(const Bounds& worldBox) const;

 private:
  std::array<glm::vec4, 6> planes_;  // a·p + d >= 0 inside
};

// The world-aligned box round a local box carried by `model`.
Bounds TransformBounds(const Bounds& local, const glm::mat4& model);

}  // namespace engine::desktop
