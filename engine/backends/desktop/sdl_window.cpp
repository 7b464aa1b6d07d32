#include "engine/backends/desktop/sdl_window.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backends/desktop/drawable_size.hpp"
#include "engine/backends/desktop/gl.hpp"
#include "engine/backends/desktop/window_icon.hpp"

namespace engine::desktop {
namespace {

SDL_Window* Sdl(void* w) { return static_cast<SDL_Window*>(w); }

// Our icon, drawn in code; a window manager that shows none loses nothing if this fails.
void SetIcon(SDL_Window* window) {
  constexpr int kSize = 64;
  std::vector<std::uint8_t> pixels = DrawWindowIcon(kSize);
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32, kSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

void RequestContext() {
#if defined(__ANDROID__) || defined(MD_GLES)
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Without a display SDL falls back to drivers that draw nowhere; a player would see nothing.
bool NoDisplay([[maybe_unused]] std::string& error) {
  if (std::getenv("SDL_VIDEODRIVER")) return false;  // asked for by name: the caller knows
#if defined(__linux__) && !defined(__ANDROID__)
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return true;
  }
#endif
  return false;
}

// The context's OpenGL (ES) version, 10 * major + minor.
int GlVersion() {
#ifdef MD_GLES
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major * 10 + minor;
#else
  return epoxy_gl_version();
#endif
}

bool Invisible(const char* driver) {
  const std::string name = driver ? driver : "";
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const DesktopOptions& options, std::string& error) {
  if (NoDisplay(error)) return nullptr;
  // Touches arrive as touches; the mouse stays the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!std::getenv("SDL_VIDEODRIVER") && Invisible(SDL_GetCurrentVideoDriver())) {
    error = std::string("no display (only SDL's ") + SDL_GetCurrentVideoDriver() + " driver)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->audio_ = options.sound && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  RequestContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
  if (!w->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(Sdl(w->window_), kMinimumWidth, kMinimumHeight);
  SetIcon(Sdl(w->window_));
  w->context_ = SDL_GL_CreateContext(Sdl(w->window_));
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(Sdl(w->window_), static_cast<SDL_GLContext>(w->context_));
  w->SetVsync(options.vsync);
  // Full screen once the window and its context exist, so that a display without a window manager
  // is found out as on F11.
  if (options.fullscreen) w->SetFullscreen(true);
#if defined(__ANDROID__) || defined(MD_GLES)
  constexpr int kNeeded = 30;
#else
  constexpr int kNeeded = 33;
#endif
  if (const int version = GlVersion(); version < kNeeded) {
    error = "OpenGL " + std::to_string(kNeeded / 10) + "." + std::to_string(kNeeded % 10) +
            " is needed, the display offers " + std::to_string(version / 10) + "." + std::to_string(version % 10);
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error = std::string("no text rendering: ") + TTF_GetError();
    return nullptr;
  }
  w->ttf_ = true;
  return w;
}

SdlWindow::~SdlWindow() {
  if (ttf_) TTF_Quit();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(Sdl(window_));
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vector2 SdlWindow::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(Sdl(window_), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

glm::ivec2 SdlWindow::pixelSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(Sdl(window_), &w, &h);
  return {w, h};
}

bool SdlWindow::fullscreen() const {
  return covering_ || (SDL_GetWindowFlags(Sdl(window_)) & SDL_WINDOW_FULLSCREEN) != 0;
}

namespace {

// A window manager answers a full-screen request by resizing the window; without one SDL may
// take the request as met while the window keeps its size (on X11 the server's own figure tells),
// and leaves it display-sized on leaving. Waits a moment for the size to arrive.
bool ReachesSize(SDL_Window* window, int width, int height) {
  const Uint32 until = SDL_GetTicks() + 250;
  const bool x11 = std::string(SDL_GetCurrentVideoDriver()) == "x11";
  while (true) {
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    const auto server = x11 ? ServerDrawableSize() : std::nullopt;
    if (w == width && h == height && (!server || (server->x == pw && server->y == ph))) return true;
    if (SDL_TICKS_PASSED(SDL_GetTicks(), until)) return false;
    SDL_Delay(5);
  }
}

}  // namespace

void SdlWindow::SetFullscreen(bool on) {
  if (on == fullscreen()) return;
  SDL_Window* window = Sdl(window_);
  if (!on) {
    if (!covering_) SDL_SetWindowFullscreen(window, 0);
    covering_ = false;
    SDL_SetWindowBordered(window, SDL_TRUE);
    if (!ReachesSize(window, windowed_[2], windowed_[3])) {
      SDL_SetWindowSize(window, windowed_[2], windowed_[3]);
      SDL_SetWindowPosition(window, windowed_[0], windowed_[1]);
    }
    return;
  }
  SDL_GetWindowPosition(window, &windowed_[0], &windowed_[1]);
  SDL_GetWindowSize(window, &windowed_[2], &windowed_[3]);
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0 ||
      ReachesSize(window, display.w, display.h))
    return;
  // Nobody made the window full screen: it covers the display itself.
  SDL_SetWindowFullscreen(window, 0);
  covering_ = true;
  SDL_SetWindowBordered(window, SDL_FALSE);
  SDL_SetWindowPosition(window, display.x, display.y);
  SDL_SetWindowSize(window, display.w, display.h);
  SDL_RaiseWindow(window);
}

void SdlWindow::SetVsync(bool on) {
  // Adaptive sync first (a late frame shows at once), then the plain kind.
  vsync_ = on && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
  if (!vsync_) SDL_GL_SetSwapInterval(0);
}

int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(Sdl(window_)), 0), &mode) != 0 ||
      mode.refresh_rate <= 0)
    return 60;
  return mode.refresh_rate;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(Sdl(window_)); }

unsigned SdlWindow::id() const { return SDL_GetWindowID(Sdl(window_)); }

}  // namespace engine::desktop
