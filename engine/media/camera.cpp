#include "engine/media/camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/game_object.hpp"

namespace engine {

bool Camera::ShowsLayer(int layer) const {
  return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

glm::mat4 Camera::viewMatrix() const {
  const Vector3 eye = transform().position();
  return glm::lookAtLH(eye, eye + transform().forward(), transform().up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  if (orthographic) {
    const float h = orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Camera* Camera::main() {
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

namespace {

// One axis: a span [start, start + length] of a screen `reference` units long, on one `actual`
// units long, as fractions of the actual one.
void FitAxis(float& start, float& length, float reference, float actual) {
  const float from = start * reference, size = length * reference;
  const float centre = start + length / 2;
  float placed = actual / 2 - (reference / 2 - from);  // the middle stays the middle
  if (centre < 1.0f / 3) placed = from;
  if (centre > 2.0f / 3) placed = actual - (reference - from);
  start = placed / actual;
  length = size / actual;
}

}  // namespace

ViewportRect FitToScreen(const ViewportRect& rect, float aspect) {
  constexpr float kReference = 16.0f / 9.0f;
  const bool whole = rect.x <= 0 && rect.y <= 0 && rect.x + rect.width >= 1 && rect.y + rect.height >= 1;
  if (whole || !(aspect > 0) || std::fabs(aspect - kReference) < 1e-4f) return rect;
  // In units of the reference's height: the screen is widened or heightened, never squeezed.
  const float width = std::max(aspect, kReference), height = width / aspect;
  ViewportRect out = rect;
  FitAxis(out.x, out.width, kReference, width);
  FitAxis(out.y, out.height, 1, height);
  return out;
}

}  // namespace engine
