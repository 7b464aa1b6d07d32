#include "engine/backends/desktop/run_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "engine/backends/desktop/desktop_frontend.hpp"
#include "engine/backends/desktop/url_opener.hpp"
#include "engine/backends/desktop/window_presenter.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/script/script_runner.hpp"
#include "engine/services/application.hpp"

namespace engine::desktop {
namespace {

constexpr double kLongestFrame = 0.1;
// Without vsync frames are held to this rate; with it, to the display's own (some drivers do not
// wait for the refresh even when asked to).
constexpr int kFramesWithoutVsync = 60;

double ShortestFrame(const DesktopFrontend& frontend, const DesktopOptions& options) {
  if (options.fixedStep) return 1.0 / options.fps;
  return 1.0 / (frontend.vsync() ? std::max(frontend.refreshRate(), kFramesWithoutVsync) : kFramesWithoutVsync);
}

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int SaveScreenshot(DesktopFrontend& frontend, const DesktopOptions& options, std::ostream& out, std::ostream& err) {
  const std::string error = WritePng(options.screenshot, frontend.Capture());
  if (!error.empty()) {
    err << "missiondrive: " << error << std::endl;
    return 1;
  }
  out << "missiondrive: wrote " << options.screenshot.string() << std::endl;
  return 0;
}

// Frames in a row that drew nothing after which the screen counts as idle.
constexpr int kIdleAfter = 30;
// An idle screen is looked at this many times less often (still at once when an event comes); the
// game's clock then advances by the real time passed, as after any long frame.
constexpr int kIdleSlowdown = 3;

// Until the next frame is due. A frame that drew nothing waits for the window's events rather
// than sleeping through them, so that an idle screen answers a click at once.
void WaitForNextFrame(const DesktopFrontend& frontend, const DesktopOptions& options, double frameStart, bool drawn,
                      int idleFrames) {
  if (frontend.suspended()) {
    SDL_WaitEventTimeout(nullptr, 100);  // nothing moves: wake for the window's next event
    return;
  }
  const bool idle = !drawn && idleFrames >= kIdleAfter && !options.fixedStep;
  const double left = ShortestFrame(frontend, options) * (idle ? kIdleSlowdown : 1) - (Seconds() - frameStart);
  if (left <= 0) return;
  const auto ms = static_cast<int>(left * 1000);
  if (drawn) {
    SDL_Delay(static_cast<Uint32>(ms));
  } else {
    SDL_WaitEventTimeout(nullptr, ms);
  }
}

// The game's part of one frame of play (a browser's main loop calls the same): the step, then what
// follows it. False when the game asked to quit.
bool StepFrame(DesktopFrontend& frontend, Engine& engine, double dt) {
  if (!frontend.suspended()) engine.Step(dt);
  frontend.AfterStep(engine);
  return !engine.quitRequested();
}

int Play(DesktopFrontend& frontend, const DesktopOptions& options, const script::StartRun& startRun, std::ostream& out,
         std::ostream& err) {
  std::unique_ptr<Engine> engine = startRun({});
  if (const std::string first = engine->SceneNameAt(0); !first.empty()) engine->LoadSceneNow(first);
  const double started = Seconds();
  double last = started;
  int code = 0;
  int idleFrames = 0;  // in a row
  while (frontend.PumpEvents(*engine, true)) {
    const double now = Seconds();
    const double dt = options.fixedStep ? 1.0 / options.fps : std::clamp(now - last, 0.0, kLongestFrame);
    last = now;
    if (!StepFrame(frontend, *engine, dt)) break;
    if (!options.screenshot.empty() && now - started >= options.screenshotAfter) {
      frontend.Render(*engine);
      code = SaveScreenshot(frontend, options, out, err);
      break;
    }
    const bool drawn = frontend.ShowIfChanged(*engine);
    idleFrames = drawn ? 0 : idleFrames + 1;
    WaitForNextFrame(frontend, options, now, drawn, idleFrames);
  }
  engine->Shutdown();
  return code;
}

int Replay(DesktopFrontend& frontend, const DesktopOptions& options, const script::StartRun& startRun,
           std::ostream& out, std::ostream& err) {
  WindowPresenter::Shared shared;
  script::RunnerOptions runner;
  runner.fps = options.fps;
  runner.verbose = options.verbose;
  runner.startRun = [&](const std::filesystem::path& levels) {
    std::unique_ptr<Engine> engine = startRun(levels);
    engine->AddSystem<WindowPresenter>(*engine, frontend, options, shared);
    return engine;
  };
  const int code = script::RunScriptFile(options.script, runner, out, err);
  if (!shared.screenshotError.empty()) {
    err << "missiondrive: " << shared.screenshotError << std::endl;
    return code == 0 ? 1 : code;
  }
  if (!options.screenshot.empty() && !shared.screenshotTaken) {
    err << "missiondrive: the scenario ended before " << options.screenshotAfter << " s; no screenshot was written"
        << std::endl;
    return code == 0 ? 1 : code;
  }
  if (shared.screenshotTaken) out << "missiondrive: wrote " << options.screenshot.string() << std::endl;
  return code;
}

}  // namespace

int RunWindow(const DesktopOptions& options, const script::StartRun& startRun, std::ostream& out, std::ostream& err) {
  std::string error;
  DesktopOptions opened = options;
  // A scenario runs on its own clock to its end: another window over it must not pause it.
  if (!options.script.empty()) opened.suspendOnFocusLoss = false;
  auto frontend = DesktopFrontend::Open(opened, error);
  if (!frontend) {
    err << "missiondrive: cannot open the game window (" << error
        << "); without a display, run with --headless --script FILE" << std::endl;
    return 1;
  }
  InstallUrlOpener();
  const int code = options.script.empty() ? Play(*frontend, opened, startRun, out, err)
                                          : Replay(*frontend, opened, startRun, out, err);
  Application::SetUrlOpener(nullptr);
  return code;
}

}  // namespace engine::desktop
