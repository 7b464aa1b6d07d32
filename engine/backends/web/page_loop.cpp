/*
 * Drives one engine from the browser's animation frames. RunInPage opens the front end, builds the
 * store and the engine, loads the scene at build index 0 and hands Frame to emscripten's main
 * loop, which passes it the one static PageRun. A frame pumps events, steps, runs the hook, draws,
 * lets the store check its folder and reports timings to the page. A false PumpEvents or a quit
 * request ends the loop through End instead.
 */
#include "engine/backends/web/page_loop.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>

#include "engine/backends/desktop/desktop_frontend.hpp"
#include "engine/backends/desktop/url_opener.hpp"
#include "engine/backends/web/store_sync.hpp"
#include "engine/core/engine.hpp"

namespace engine::web {
namespace {

constexpr double kLongestFrame = 0.1;  // as on the desktop: a long frame counts as 0.1 s

struct PageRun {
  std::unique_ptr<desktop::DesktopFrontend> frontend;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<StoreSync> store;
  std::function<void(Engine&)> afterFrame;
  double last = 0;
  bool shown = false;
  double windowStart = 0;  // the report's second: frames and time spent in them
  int windowFrames = 0;
  double windowSpent = 0;
};

double Seconds() { return emscripten_get_now() / 1000.0; }

void Report(PageRun& run, double started, double now) {
  if (!run.shown) {
    run.shown = true;
    EM_ASM({
      Module['mdFirstFrame'] = performance.now();
      if (Module['mdShown']) Module['mdShown']();
    });
  }
  run.windowSpent += Seconds() - started;
  ++run.windowFrames;
  if (now - run.windowStart < 1.0) return;
  // For example, 60 frames that spent 0.3 s in a window of 1.0 s report 5.000 ms and 60.00 fps.
  const double ms = run.windowSpent * 1000.0 / run.windowFrames;
  const double fps = run.windowFrames / (now - run.windowStart);
  char script[96];
  std::snprintf(script, sizeof script, "Module['mdFrameMs'] = %.3f; Module['mdFps'] = %.2f;", ms, fps);
  emscripten_run_script(script);
  run.windowStart = now;
  run.windowFrames = 0;
  run.windowSpent = 0;
}

void End(PageRun& run) {
  emscripten_cancel_main_loop();
  run.engine->Shutdown();
  // Comes after Shutdown, so that files changed while the engine quits are still noticed.
  run.store->AfterFrame();
  EM_ASM({
    if (Module['mdQuit']) Module['mdQuit']();
  });
}

void Frame(void* arg) {
  PageRun& run = *static_cast<PageRun*>(arg);
  const double now = Seconds();
  // After 5 s without frames the game still advances by 0.1 s; a negative difference counts as 0.
  const double dt = std::clamp(now - run.last, 0.0, kLongestFrame);
  run.last = now;
  if (!run.frontend->PumpEvents(*run.engine, true)) return End(run);
  if (!run.frontend->suspended()) run.engine->Step(dt);
  run.frontend->AfterStep(*run.engine);
  if (run.afterFrame) run.afterFrame(*run.engine);
  // Asked after the step and the hook, so a quit from either ends the run before this frame is
  // drawn.
  if (run.engine->quitRequested()) return End(run);
  run.frontend->Render(*run.engine);
  run.frontend->Present();
  run.store->AfterFrame();
  Report(run, now, now);
}

}  // namespace

int RunInPage(const desktop::DesktopOptions& options, std::function<std::unique_ptr<Engine>()> startRun,
              std::filesystem::path dataDir, std::function<void(Engine&)> afterFrame) {
  std::string error;
  // Lives as long as the page: the browser calls the frames after this returns.
  static PageRun run;
  run.frontend = desktop::DesktopFrontend::Open(options, error);
  if (!run.frontend) {
    std::cerr << "missiondrive: cannot open the game in the page (" << error << ")" << std::endl;
    return 1;
  }
  desktop::InstallUrlOpener();
  run.store = std::make_unique<StoreSync>(std::move(dataDir));
  run.afterFrame = std::move(afterFrame);
  run.engine = startRun();
  if (const std::string first = run.engine->SceneNameAt(0); !first.empty()) run.engine->LoadSceneNow(first);
  // Taken after the scene has loaded, so that loading time counts neither in the first step nor in
  // the first report.
  run.last = run.windowStart = Seconds();
  // A rate of 0 leaves the pace to the browser's animation frames; false makes this call return to
  // its caller.
  emscripten_set_main_loop_arg(Frame, &run, 0, false);
  return 0;
}

}  // namespace engine::web
