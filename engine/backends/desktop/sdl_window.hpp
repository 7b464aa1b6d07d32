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
  bool fullscreen() const;
  void SetFullscreen(bool on);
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
};

}  // namespace engine::desktop
