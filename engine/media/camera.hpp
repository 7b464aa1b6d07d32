#pragma once
// A view into the scene. Cameras draw in order of depth (higher on top) into their viewport
// rectangle (fractions of the window); cullingMask picks the layers they show (bit n = layer n).
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;  // bottom-left origin, fractions of the window
};

// Where a camera's rect lies on a screen of `aspect` (width / height). Rects are laid out for a
// 16:9 screen; one smaller than the screen keeps its shape on another and stays by the edges it is
// nearest (left, right or the middle; bottom, top or the middle), as the UI's anchored controls
// do. A rect over the whole screen stays over the whole screen.
ViewportRect FitToScreen(const ViewportRect& rect, float aspect);

class Camera : public Component {
 public:
  enum class ClearFlags { Skybox, SolidColor, DepthOnly };

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  ViewportRect rect;
  ClearFlags clearFlags = ClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units

  bool ShowsLayer(int layer) const;
  // The view and projection (OpenGL clip space, depth -1..1) for a viewport of that aspect
  // (width / height). Our axes are left-handed (+x right, +y up, +z forward), and so are these.
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(float aspect) const;

  // The first enabled camera on an active object tagged "MainCamera"; nullptr when none.
  static Camera* main();
  // Enabled cameras on active objects, in drawing order (depth, then creation).
  static std::vector<Camera*> allCameras();
};

}  // namespace engine
