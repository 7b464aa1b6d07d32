/*
 * Draws the scene straight into the window or through an offscreen framebuffer that is copied over
 * afterwards. Begin picks the route for the frame and keeps it in offscreen_, which End reads, so
 * the two are called as a pair around the drawing. The offscreen picture is kept between frames
 * and built anew by Make when its size or sample count changes. When it cannot be built, drawing
 * falls back to the window. GL calls are made throughout, the destructor included, so the context
 * must be current.
 */
#include "engine/backends/desktop/scene_target.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5_webgl.h>
#endif

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::desktop {
namespace {

constexpr int kWantedSamples = 4;

bool SoftwareRenderer() {
#ifdef __EMSCRIPTEN__
  // A page's WebGL names itself only "WebKit WebGL"; the real renderer is behind an extension.
  emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(), "WEBGL_debug_renderer_info");
  constexpr GLenum kRenderer = 0x9246;  // UNMASKED_RENDERER_WEBGL
#else
  constexpr GLenum kRenderer = GL_RENDERER;
#endif
  const auto* name = reinterpret_cast<const char*>(glGetString(kRenderer));
  const std::string renderer = name ? name : "";
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
    if (renderer.find(software) != std::string::npos) return true;
  return false;
}

// OpenGL ES resolves multisampled pixels only into the same format: a page's canvas has no alpha.
#ifdef MD_GLES
constexpr GLenum kColorFormat = GL_RGB8;
#else
constexpr GLenum kColorFormat = GL_RGBA8;
#endif

}  // namespace

// Asks the context once, as offered_ starts at -1, and caches the answer. The software check stays
// outside the cached number, so AllowSoftwareMultisample still takes effect later. A limit of 8
// gives 4, a limit of 2 gives 2.
int SceneTarget::SamplesOffered() {
  if (offered_ < 0) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    offered_ = std::min(kWantedSamples, static_cast<int>(most));
    software_ = SoftwareRenderer();
  }
  return software_ && !softwareMultisample_ ? 1 : offered_;
}

SceneTarget::~SceneTarget() { Release(); }

// Zeroing the size as well makes the next offscreen Begin see a mismatch and call Make again.
void SceneTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
  samples_ = 1;
}

bool SceneTarget::Make(int w, int h, int samples) {
  Release();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  // Zero samples asks for ordinary single-sampled storage; colour and depth must use the same
  // count or the framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, kColorFormat, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Release();
    return false;
  }
  width_ = w;
  height_ = h;
  samples_ = std::max(samples, 1);
  return true;
}

void SceneTarget::Begin(int width, int height, float scale, bool multisample, int& outWidth, int& outHeight) {
  // The margin lets a scale that rounding left just under 1 count as full size.
  const bool smaller = scale < 0.999f;
  const int samples = multisample && !smaller && !multisampleBroken_ ? SamplesOffered() : 1;
  offscreen_ = smaller || samples > 1;
  outWidth = width;
  outHeight = height;
  if (!offscreen_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  // At least one pixel a side, since a tiny scale could round to 0; 1280 at 0.75 gives 960.
  const int w = smaller ? std::max(1, static_cast<int>(std::lround(width * scale))) : width;
  const int h = smaller ? std::max(1, static_cast<int>(std::lround(height * scale))) : height;
  if ((w != width_ || h != height_ || samples != samples_) && !Make(w, h, samples)) {
    // A context that lists samples it cannot make: the window's own pixels from now on.
    multisampleBroken_ = multisampleBroken_ || samples > 1;
    // Several samples are only asked for at full size, so a failure there goes to the window; a
    // smaller picture gets one more try.
    offscreen_ = smaller && Make(w, h, 1);
    if (!offscreen_) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  outWidth = w;
  outHeight = h;
}

void SceneTarget::End(int width, int height) {
  if (!offscreen_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A multisampled picture is resolved at its own size (the window's), a smaller one stretched.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                    samples_ > 1 ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::desktop
