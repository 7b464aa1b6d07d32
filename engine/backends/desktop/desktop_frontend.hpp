#pragma once
// The game window and everything on it: events in (input, focus, gamepads), the frame out
// (scene, UI, the test-ad screen), sound. The run loop (run_window.hpp), tests and the benchmark
// drive it one frame at a time:
//
//   frontend->PumpEvents(engine, true);   // the player's input reaches the game
//   engine.Step(dt);                      // unless frontend->suspended()
//   frontend->AfterStep(engine);
//   frontend->Render(engine);
//   frontend->Present();                  // or both at once, only when the picture changed:
//   frontend->ShowIfChanged(engine);
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/desktop/desktop_input.hpp"
#include "engine/backends/desktop/desktop_options.hpp"
#include "engine/backends/desktop/png_io.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace engine::desktop {

class AudioMixer;
class GpuMeshes;
class SceneRenderer;
class SceneTarget;
class SdlWindow;
class UiRenderer;

class DesktopFrontend {
 public:
  // nullptr and a one-line reason when no window can be opened (no display, no OpenGL 3.3).
  static std::unique_ptr<DesktopFrontend> Open(const DesktopOptions& options, std::string& error);
  ~DesktopFrontend();
  DesktopFrontend(const DesktopFrontend&) = delete;
  DesktopFrontend& operator=(const DesktopFrontend&) = delete;

  // Handles the window's pending events; with `playerInput` false (a scenario replaying) keys,
  // pointer and gamepad are left out. Returns false once the window has been closed.
  bool PumpEvents(Engine& engine, bool playerInput);
  // The window lost its focus: the game waits in the background (do not step it).
  bool suspended() const { return suspended_; }
  void AfterStep(Engine& engine);
  // Draws the frame into the back buffer; Capture reads it back, Present shows it.
  void Render(Engine& engine);
  // Render's two halves, the 3D scene and then everything over it (the UI or an ad's screen), for
  // timing them apart.
  void RenderScene(Engine& engine);
  void RenderOverlay(Engine& engine);
  Picture Capture() const;
  void Present();
  // Render and Present when the picture would differ from the one on screen or an event came
  // since it was shown (the window uncovered, the pointer moving); false when nothing was drawn.
  // An ad's screen is always drawn: it counts down.
  bool ShowIfChanged(Engine& engine);
  // Waits until the GPU has drawn everything asked of it (for timing the drawing).
  void Finish();
  // A hash of what Render would draw now: equal hashes, equal pictures (ShowIfChanged compares
  // it with the picture's on screen).
  std::uint64_t PictureSignature();

  // A real left-button press and release at a window position, queued as the window system
  // would deliver them (for automation and tests).
  void PushClick(Vector2 windowPixel);
  // A key going down or up, queued as the window system would deliver it.
  void PushKey(KeyCode key, bool down);
  // The window gaining or losing the focus, queued as the window system would deliver it.
  void PushFocusChange(bool focused);
  // Asks for another window size, as a person dragging the window's edge.
  void ResizeWindow(Vector2 size);
  void ToggleFullscreen();
  bool fullscreen() const;
  bool vsync() const;
  int refreshRate() const;  // of the window's display, in Hz

  Vector2 windowSize() const;
  DesktopInput& input() { return input_; }
  int meshesDrawn() const;
  int customMeshesOnGpu() const;  // meshes made in code that are uploaded (see custom_meshes.hpp)
  int uiElementsDrawn() const;
  // Where the last frame's texts were drawn (UiRenderer::textsDrawn).
  std::vector<std::pair<const Text*, UiRect>> textsDrawn() const;
  int sceneSamples() const;  // samples per pixel of the last frame's 3D scene (1: no multisampling)
  bool soundOpen() const;
  int soundVoices() const;
  bool soundAudible() const;

 private:
  explicit DesktopFrontend(const DesktopOptions& options);
  void OnWindowEvent(const void* event, Engine& engine);  // SDL_WindowEvent
  void FocusLost(Engine& engine);
  void FocusGained(Engine& engine);

  DesktopOptions options_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GpuMeshes> meshes_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<SceneTarget> target_;
  std::unique_ptr<AudioMixer> audio_;
  std::vector<void*> gamepads_;  // SDL_GameController*
  DesktopInput input_;
  bool suspended_ = false;
  bool backgroundedByFocus_ = false;
  int displayRevision_ = 0;  // the DisplaySettings change last applied
  std::uint64_t shown_ = 0;  // PictureSignature of the picture on screen
  bool eventSinceShown_ = true;
};

}  // namespace engine::desktop
