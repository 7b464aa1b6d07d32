/*
 * Opens the game window, then drives the run in one of two ways: a real-time loop of its own, or
 * the script runner with a presenter added to the engines it starts. A pass of the loop goes
 * through events, step, render, screenshot and present, then waits out the rest of the frame. The
 * frontend is opened before either way begins and is lent to it by reference.
 */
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

// In seconds. A stall of 2 s moves the game on by 0.1 s, so it falls behind the clock instead of
// taking one huge step.
constexpr double kLongestFrame = 0.1;
// Without vsync frames are held to this rate; with it, to the display's own (some drivers do not
// wait for the refresh even when asked to).
constexpr int kFramesWithoutVsync = 60;

// The least time a frame may take, in seconds. With vsync a 144 Hz display gives 1/144, while a
// reported rate of 0 or 30 is raised to 60.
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

int Play(DesktopFrontend& frontend, const DesktopOptions& options, const script::StartRun& startRun, std::ostream& out,
         std::ostream& err) {
  std::unique_ptr<Engine> engine = startRun({});
  // An empty name at index 0 skips the load, and the loop then runs without a scene.
  if (const std::string first = engine->SceneNameAt(0); !first.empty()) engine->LoadSceneNow(first);
  const double started = Seconds();
  double last = started;
  int code = 0;
  while (frontend.PumpEvents(*engine, true)) {
    const double now = Seconds();
    const double dt = options.fixedStep ? 1.0 / options.fps : std::clamp(now - last, 0.0, kLongestFrame);
    last = now;
    // `last` has already moved on, so time spent suspended is not made up afterwards.
    if (!frontend.suspended()) engine->Step(dt);
    frontend.AfterStep(*engine);
    if (engine->quitRequested()) break;
    frontend.Render(*engine);
    // `started` is taken after the first scene has loaded, so loading does not count; a delay of 0
    // saves the first frame rendered.
    if (!options.screenshot.empty() && now - started >= options.screenshotAfter) {
      code = SaveScreenshot(frontend, options, out, err);
      break;
    }
    frontend.Present();
    if (frontend.suspended()) {
      // Given a null event, SDL leaves what arrives in the queue, where PumpEvents finds it.
      SDL_WaitEventTimeout(nullptr, 100);  // nothing moves: wake for the window's next event
    } else if (const double spent = Seconds() - now, shortest = ShortestFrame(frontend, options); spent < shortest) {
      // The cast drops the fraction: with 11.67 ms left it asks for 11.
      SDL_Delay(static_cast<Uint32>((shortest - spent) * 1000));
    }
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
  // A failing scenario keeps its own code; only a 0 turns into 1 for a screenshot problem.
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
