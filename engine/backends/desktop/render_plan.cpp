#include "engine/backends/desktop/render_plan.hpp"

#include <algorithm>

#include "engine/media/camera.hpp"

namespace engine::desktop {

QualityProfile ProfileFor(int qualityLevel) {
  if (qualityLevel <= 0) return {0.5f, 220.0f};
  return {1.0f, 1000.0f};
}

FogRange FogFor(const QualityProfile& profile, float farClip) {
  const float end = std::max(1.0f, std::min(profile.viewDistance, farClip));
  return {end * 0.45f, end};
}

namespace {

bool CoversWindow(const Camera& c) {
  const ViewportRect& r = c.rect;
  return c.clearFlags != Camera::ClearFlags::DepthOnly && r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 &&
         r.y + r.height >= 1;
}

}  // namespace

std::vector<Camera*> CamerasToDraw() {
  std::vector<Camera*> cameras = Camera::allCameras();
  std::size_t first = 0;
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (CoversWindow(*cameras[i])) first = i;
  return {cameras.begin() + static_cast<std::ptrdiff_t>(first), cameras.end()};
}

}  // namespace engine::desktop
