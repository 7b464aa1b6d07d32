/*
 * Turns the quality level, camera and sun into plain numbers and matrices, without GL calls. The
 * profile comes first: its view distance feeds the fog range, and its shadow radius and map size
 * are the kind of values the sun's matrix takes. Choosing cameras is separate and reads the
 * engine's current list.
 */
#include "engine/backends/desktop/render_plan.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/media/camera.hpp"

namespace engine::desktop {

QualityProfile ProfileFor(int qualityLevel) {
  if (qualityLevel <= 0) return {0.5f, 220.0f, 0, 0, false};
  return {1.0f, 1000.0f, 1024, 55.0f, true};
}

glm::mat4 SunViewProjection(const Vector3& lightDirection, const Vector3& eye, const Vector3& forward, float radius,
                            int texels) {
  constexpr float kDepth = 300;  // metres towards and away from the sun
  const Vector3 down = glm::normalize(lightDirection);
  // The up vector must not be parallel to the view, so a sun almost overhead uses the z axis.
  const Vector3 up = std::fabs(down.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
  const glm::mat4 sunward = glm::lookAtLH(Vector3{0, 0, 0}, down, up);
  Vector3 ahead{forward.x, 0, forward.z};
  // A camera looking straight up or down has no direction along the ground, so the box centres on
  // the eye.
  ahead = glm::dot(ahead, ahead) > 1e-6f ? glm::normalize(ahead) : Vector3{0, 0, 0};
  Vector3 centre = Vector3(sunward * glm::vec4(eye + ahead * (radius * 0.6f), 1));
  // With radius 55 and 1024 texels, a texel is about 0.107 units. Snapping works because the sun's
  // view is built at the origin: its grid stays fixed in the world as the eye moves.
  const float texel = 2 * radius / static_cast<float>(std::max(texels, 1));
  centre.x = std::floor(centre.x / texel) * texel;
  centre.y = std::floor(centre.y / texel) * texel;
  return glm::orthoLH_NO(centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius, centre.z - kDepth,
                         centre.z + kDepth) *
         sunward;
}

FogRange FogFor(const QualityProfile& profile, float farClip, float skyFogDistance) {
  // A view of 1000, far plane of 500 and sky fog at 200 give fog from 90 to 200.
  float end = std::max(1.0f, std::min(profile.viewDistance, farClip));
  if (skyFogDistance > 0) end = std::max(1.0f, std::min(end, skyFogDistance));
  return {end * 0.45f, end};
}

namespace {

bool CoversWindow(const Camera& c) {
  const ViewportRect& r = c.rect;
  // A camera that clears only depth leaves earlier colours showing, so it hides nothing.
  return c.clearFlags != Camera::ClearFlags::DepthOnly && r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 &&
         r.y + r.height >= 1;
}

}  // namespace

std::vector<Camera*> CamerasToDraw() {
  std::vector<Camera*> cameras = Camera::allCameras();
  // Stays 0 when no camera covers the window, so the whole list is drawn.
  std::size_t first = 0;
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (CoversWindow(*cameras[i])) first = i;
  return {cameras.begin() + static_cast<std::ptrdiff_t>(first), cameras.end()};
}

}  // namespace engine::desktop
