#pragma once
// Where the 3D scene is drawn: straight into the window at full resolution, or, at a lower
// internal resolution, into an offscreen picture that is then stretched over the window.
#include "engine/backends/desktop/gl.hpp"

namespace engine::desktop {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the framebuffer to draw the scene into for a window of `width` × `height` and returns
  // its size in `outWidth` / `outHeight`.
  void Begin(int width, int height, float scale, int& outWidth, int& outHeight);
  // Puts what was drawn on the window (nothing to do at full resolution) and binds the window.
  void End(int width, int height);

 private:
  void Release();
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool offscreen_ = false;
};

}  // namespace engine::desktop
