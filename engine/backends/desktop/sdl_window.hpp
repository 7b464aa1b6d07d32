#pragma once
// The SDL window with its OpenGL 3.3 core context (vsync when asked). Opening it starts SDL's
// video, and its audio and game-controller parts where the machine has them.
#include <memory>
#include <string>

#include "engine/backends/desktop/desktop_options.hpp"
#include "engine/core/math.hpp"

namespace engine::desktop {

class SdlWindow {
 public:
  // nullptr and a one-line reason when there is no display or no usable OpenGL.
  static std::unique_ptr<SdlWindow> Open(const DesktopOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Vector2 size() const;          // in window coordinates (what pointer events use)
  glm::ivec2 pixelSize() const;  // of the drawable, for OpenGL
  // The window is never made smaller than this (in window coordinates).
  static constexpr int kMinimumWidth = 800;
  static constexpr int kMinimumHeight = 450;

  bool fullscreen() const;
  // Full screen on the window's display, and back to the window's size and place when left, with
  // or without a window manager to honour the requests (without, the window may cover the
  // display itself, borderless).
  void SetFullscreen(bool on);
  // Vertical sync where the driver offers it; vsync() says whether it is on.
  void SetVsync(bool on);
  bool vsync() const { return vsync_; }
  // The display's refresh rate in Hz (60 when it does not say).
  int refreshRate() const;
  void Swap();
  unsigned id() const;
  bool audioAvailable() const { return audio_; }
  void* handle() const { return window_; }  // SDL_Window*

 private:
  SdlWindow() = default;
  void* window_ = nullptr;   // SDL_Window*
  void* context_ = nullptr;  // SDL_GLContext
  bool audio_ = false;
  bool ttf_ = false;
  bool vsync_ = false;
  bool covering_ = false;           // full screen by covering the display (no window manager)
  int windowed_[4] = {0, 0, 0, 0};  // x, y, w, h to go back to from covering
};

}  // namespace engine::desktop
