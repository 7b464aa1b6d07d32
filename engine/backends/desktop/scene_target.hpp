#pragma once
// Where the 3D scene is drawn: straight into the window at full resolution, or into an offscreen
// picture that is then put on the window: at a lower internal resolution (stretched over it) or
// with several samples per pixel (smooth edges, resolved to one colour a pixel). Multisampling
// is used where the GL context offers it, but not on a software renderer unless allowed (there it
// more than doubles the frame), and dropped for good if its picture cannot be made.
#include "engine/backends/desktop/gl.hpp"

namespace engine::desktop {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the framebuffer to draw the scene into for a window of `width` × `height` and returns
  // its size in `outWidth` / `outHeight`. `multisample` asks for smooth edges.
  void Begin(int width, int height, float scale, bool multisample, int& outWidth, int& outHeight);
  // Puts what was drawn on the window (nothing to do when drawn there) and binds the window.
  void End(int width, int height);
  void AllowSoftwareMultisample(bool on) { softwareMultisample_ = on; }
  // Samples per pixel of the last frame's scene (1 without multisampling).
  int samples() const { return offscreen_ ? samples_ : 1; }

 private:
  bool Make(int w, int h, int samples);
  int SamplesOffered();
  void Release();
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, samples_ = 1;
  bool offscreen_ = false;
  bool multisampleBroken_ = false;  // the context could not make a multisampled picture
  bool softwareMultisample_ = false;
  int offered_ = -1;  // samples the context offers, once asked
  bool software_ = false;
};

}  // namespace engine::desktop
