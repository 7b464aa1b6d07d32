/*
 * Runs the window from events in to picture out, one frame at a time. PumpEvents drains SDL's
 * queue: input goes to input_, focus changes suspend and resume the game, and a quit is passed on
 * to the caller. After the game's step, AfterStep applies changed display settings and feeds the
 * mixer. Render draws the scene through target_ and then the UI or an ad's screen, and
 * ShowIfChanged skips drawing when nothing calls for it. The renderers live on the window's OpenGL
 * context, so the window is opened first and destroyed last.
 */
#include "engine/backends/desktop/desktop_frontend.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/backends/desktop/ad_overlay.hpp"
#include "engine/backends/desktop/audio_mixer.hpp"
#include "engine/backends/desktop/frame_signature.hpp"
#include "engine/backends/desktop/gl.hpp"
#include "engine/backends/desktop/gpu_meshes.hpp"
#include "engine/backends/desktop/render_plan.hpp"
#include "engine/backends/desktop/scene_renderer.hpp"
#include "engine/backends/desktop/scene_target.hpp"
#include "engine/backends/desktop/sdl_events.hpp"
#include "engine/backends/desktop/sdl_window.hpp"
#include "engine/backends/desktop/ui_renderer.hpp"
#include "engine/core/engine.hpp"
#include "engine/services/display_settings.hpp"
#include "engine/services/input.hpp"
#include "engine/services/quality_settings.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/ui/ui_screen.hpp"

namespace engine::desktop {

std::unique_ptr<DesktopFrontend> DesktopFrontend::Open(const DesktopOptions& options, std::string& error) {
  std::unique_ptr<DesktopFrontend> f(new DesktopFrontend(options));
  f->window_ = SdlWindow::Open(options, error);
  if (!f->window_) return nullptr;
  f->meshes_ = std::make_unique<GpuMeshes>();
  f->scene_ = SceneRenderer::Create(*f->meshes_, error);
  if (f->scene_) f->ui_ = UiRenderer::Create(error);
  // ui_ is still null when the scene renderer failed too, so this one test covers both.
  if (!f->ui_) return nullptr;
  f->target_ = std::make_unique<SceneTarget>();
  f->target_->AllowSoftwareMultisample(options.softwareMultisample);
  if (f->window_->audioAvailable()) f->audio_ = std::make_unique<AudioMixer>();
  // A plain pointer will do: the frontend keeps its heap address when the unique_ptr goes to the
  // caller, and input_ dies with it.
  f->input_.onToggleFullscreen = [raw = f.get()] { raw->ToggleFullscreen(); };
  f->input_.SetWindowSize(f->window_->size());
  // Starting from the current revision keeps the first AfterStep from applying settings that have
  // not changed since.
  f->displayRevision_ = DisplaySettings::revision();
  DisplaySettings::Report(f->window_->fullscreen(), f->window_->vsync());
  return f;
}

DesktopFrontend::DesktopFrontend(const DesktopOptions& options) : options_(options) {}

DesktopFrontend::~DesktopFrontend() {
  audio_.reset();
  for (void* pad : gamepads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
  // GL objects go while the context still exists.
  target_.reset();
  ui_.reset();
  // Created with a reference to the meshes, so it goes before them.
  scene_.reset();
  meshes_.reset();
  window_.reset();
}

Vector2 DesktopFrontend::windowSize() const { return window_->size(); }
int DesktopFrontend::meshesDrawn() const { return scene_->meshesDrawn(); }
int DesktopFrontend::customMeshesOnGpu() const { return static_cast<int>(scene_->customMeshesOnGpu()); }
int DesktopFrontend::sceneSamples() const { return target_->samples(); }
int DesktopFrontend::uiElementsDrawn() const { return ui_->elementsDrawn(); }
std::vector<std::pair<const Text*, UiRect>> DesktopFrontend::textsDrawn() const {
  std::vector<std::pair<const Text*, UiRect>> out;
  for (const auto& drawn : ui_->textsDrawn()) out.emplace_back(drawn.text, drawn.rect);
  return out;
}
// audio_ is null when the window opened without audio; these three queries then answer closed, 0
// voices and not audible.
bool DesktopFrontend::soundOpen() const { return audio_ && audio_->open(); }
int DesktopFrontend::soundVoices() const { return audio_ ? audio_->voiceCount() : 0; }
bool DesktopFrontend::soundAudible() const { return audio_ && audio_->audible(); }

void DesktopFrontend::ToggleFullscreen() {
  window_->SetFullscreen(!window_->fullscreen());
  DisplaySettings::Report(window_->fullscreen(), window_->vsync());
}

void DesktopFrontend::ResizeWindow(Vector2 size) {
  SDL_SetWindowSize(static_cast<SDL_Window*>(window_->handle()), static_cast<int>(size.x), static_cast<int>(size.y));
}

bool DesktopFrontend::fullscreen() const { return window_->fullscreen(); }
bool DesktopFrontend::vsync() const { return window_->vsync(); }
int DesktopFrontend::refreshRate() const { return window_->refreshRate(); }

bool DesktopFrontend::PumpEvents(Engine& engine, bool playerInput) {
  bool open = true;
  input_.SetWindowSize(window_->size());
  UiScreen::SetPixels(window_->size());
  Input::SetTouchScreen(SDL_GetNumTouchDevices() > 0);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Set for every event, even one left out below, so the next ShowIfChanged draws.
    eventSinceShown_ = true;
    switch (e.type) {
      // The loop goes on after a quit: the rest of the queue is still handled before false is
      // returned.
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT: OnWindowEvent(&e.window, engine); break;
      case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, as SDL_GameControllerOpen takes it; on removal it is the
        // joystick's instance id, so the pads are searched by that id below.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) gamepads_.push_back(pad);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(gamepads_, [&](void* pad) {
          auto* c = static_cast<SDL_GameController*>(pad);
          if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) return false;
          SDL_GameControllerClose(c);
          return true;
        });
        // ReleaseAll does not tell devices apart: keys and pointers are let go along with whatever
        // the lost pad held.
        input_.ReleaseAll();
        break;
      default:
        if (playerInput && !suspended_) {
          ForwardInputEvent(e, input_, window_->size());
        } else if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
          // input_ gets no keys while a scenario replays or the game is suspended, so F11 is
          // handled here. Skipping repeats keeps a held key from flipping the window back and
          // forth.
          ToggleFullscreen();
        }
        break;
    }
  }
  return open;
}

void DesktopFrontend::OnWindowEvent(const void* event, Engine& engine) {
  const auto& w = *static_cast<const SDL_WindowEvent*>(event);
  if (w.event == SDL_WINDOWEVENT_CLOSE) {
    // The close is queued as a quit, which PumpEvents, still polling, picks up in the same call.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  } else if (w.event == SDL_WINDOWEVENT_FOCUS_LOST || w.event == SDL_WINDOWEVENT_MINIMIZED) {
    FocusLost(engine);
  } else if (w.event == SDL_WINDOWEVENT_FOCUS_GAINED || w.event == SDL_WINDOWEVENT_RESTORED) {
    FocusGained(engine);
  } else if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    input_.SetWindowSize(window_->size());
  }
}

// Like a phone app sent to the background: nothing of the game runs, no handler is called.
void DesktopFrontend::FocusLost(Engine& engine) {
  // Done before the option is looked at: a game that runs on without the focus may never get the
  // releases of its held keys.
  input_.ReleaseAll();
  if (!options_.suspendOnFocusLoss || suspended_) return;
  suspended_ = true;
  // A game already in the background was put there by something else; backgroundedByFocus_ then
  // stays false and FocusGained will not bring it back.
  if (!engine.inBackground()) {
    engine.SetBackground(true);
    backgroundedByFocus_ = true;
  }
}

void DesktopFrontend::FocusGained(Engine& engine) {
  if (!suspended_) return;
  suspended_ = false;
  // An ad that was showing keeps the game in the background until it ends.
  if (backgroundedByFocus_ && !AdScreenShowing()) engine.SetBackground(false);
  backgroundedByFocus_ = false;
}

void DesktopFrontend::AfterStep(Engine& engine) {
  input_.AfterFrame();
  // The window is touched only when the settings' revision has moved, not every frame; what it
  // then really is gets reported back.
  if (DisplaySettings::revision() != displayRevision_) {
    displayRevision_ = DisplaySettings::revision();
    window_->SetFullscreen(DisplaySettings::fullscreen());
    window_->SetVsync(DisplaySettings::vsync());
    DisplaySettings::Report(window_->fullscreen(), window_->vsync());
  }
  if (audio_) audio_->Update(engine);
}

void DesktopFrontend::Render(Engine& engine) {
  RenderScene(engine);
  RenderOverlay(engine);
}

void DesktopFrontend::RenderScene(Engine&) {
  const glm::ivec2 size = window_->pixelSize();
  const QualityProfile profile = ProfileFor(QualitySettings::GetQualityLevel());
  int w = 0, h = 0;
  target_->Begin(size.x, size.y, profile.resolutionScale, profile.multisample, w, h);
  scene_->Draw(w, h, profile);
  target_->End(size.x, size.y);
}

void DesktopFrontend::RenderOverlay(Engine&) {
  const glm::ivec2 size = window_->pixelSize();
  if (auto ad = CurrentAdScreen()) {
    ui_->DrawAdScreen(*ad, size.x, size.y);
  } else {
    ui_->Draw(size.x, size.y, input_.hoveredButton(), input_.pressedButton(), FocusNavigator::Current());
  }
  ui_->EndFrame();
}

Picture DesktopFrontend::Capture() const {
  const glm::ivec2 size = window_->pixelSize();
  Picture p;
  p.width = size.x;
  p.height = size.y;
  p.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  // Framebuffer 0 is the window's own. Capture belongs between Render and Present, as a swap
  // leaves the back buffer's content undefined.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
  // OpenGL reads bottom row first; pictures keep the top row first.
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  // Going up to half the height flips the picture in place: of 5 rows, 0 trades with 4 and 1 with
  // 3, while row 2 stays.
  for (int y = 0; y < size.y / 2; ++y)
    std::swap_ranges(p.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                     p.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     p.rgba.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row));
  for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
  return p;
}

void DesktopFrontend::Present() { window_->Swap(); }

std::uint64_t DesktopFrontend::PictureSignature() {
  const glm::ivec2 size = window_->pixelSize();
  // Hover, press and focus go into the hash because they can change the UI's look while the scene
  // stays the same. An ad's screen is not asked for here; ShowIfChanged does that itself.
  FrameHash h;
  h.Add(SceneSignature(QualitySettings::GetQualityLevel()));
  h.Add(ui_->Signature(size.x, size.y, input_.hoveredButton(), input_.pressedButton(), FocusNavigator::Current()));
  return h.value();
}

bool DesktopFrontend::ShowIfChanged(Engine& engine) {
  const std::uint64_t signature = PictureSignature();
  // eventSinceShown_ starts out true, so the first call draws whatever shown_ holds.
  if (!eventSinceShown_ && signature == shown_ && !CurrentAdScreen()) return false;
  Render(engine);
  Present();
  shown_ = signature;
  eventSinceShown_ = false;
  return true;
}

void DesktopFrontend::Finish() { glFinish(); }

void DesktopFrontend::PushClick(Vector2 windowPixel) {
  const auto x = static_cast<Sint32>(windowPixel.x), y = static_cast<Sint32>(windowPixel.y);
  SDL_Event e{};
  // The motion goes first so that the pointer is in place before the button goes down. All three
  // events wait for PumpEvents, which does not forward them while a scenario replays or the game
  // is suspended.
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = window_->id();
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    e = {};
    e.type = type;
    e.button.windowID = window_->id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
}

void DesktopFrontend::PushKey(KeyCode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = window_->id();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = ScancodeFromKey(key);
  e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
  SDL_PushEvent(&e);
}

// Only the event is made, the window's real focus stays as it is; OnWindowEvent acts on it during
// the next PumpEvents.
void DesktopFrontend::PushFocusChange(bool focused) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = window_->id();
  e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
}

}  // namespace engine::desktop
