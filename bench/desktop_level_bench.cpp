// A level of the game in the window, frame by frame as the window runs it (the events, the game's
// step, the check whether the picture changed, the 3D scene, the UI, the swap), with the exact
// autoplay bot driving on frames of 1/60 s, each part timed apart. On Mesa's software renderer the
// drawing is asked for on the program's thread and done by the renderer's threads later: the
// scene's and the UI's parts each end with a glFinish, so that each holds its own pixels.
#ifdef MD_HAS_DESKTOP
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <vector>

#include "app/autoplay_run.hpp"
#include "app/run_setup.hpp"
#include "bench/bench_runs.hpp"
#include "engine/backends/desktop/desktop_frontend.hpp"
#include "engine/backends/desktop/virtual_display.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/services/quality_settings.hpp"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Moves `t` up to the moment it reads, so that calls one after another cut a frame into parts that
// adjoin: no time falls between two parts and none is counted twice.
double MsSince(Clock::time_point& t) {
  const Clock::time_point now = Clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - t).count();
  t = now;
  return ms;
}

// User and system time summed over all threads of the process, so the renderer's own threads count
// too and a frame can cost more processor time than it lasts.
double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) {
    return 1000.0 * static_cast<double>(t.tv_sec) + 1e-3 * static_cast<double>(t.tv_usec);
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Part {
  const char* name;
  double DesktopFrame::*field;
};
// "(asked)" is the opening stretch of "scene", read from the same starting point, so the printed
// rows are not meant to be added up: the scene's time already holds it.
constexpr Part kParts[] = {{"logic", &DesktopFrame::logicMs}, {"check", &DesktopFrame::checkMs},
                           {"scene", &DesktopFrame::sceneMs}, {"(asked)", &DesktopFrame::submitMs},
                           {"ui", &DesktopFrame::uiMs},       {"swap", &DesktopFrame::swapMs}};

// The value below which `share` of the values lie (nearest rank).
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // With 10 values a share of 0.95 gives ceil(9.5) = 10, so index 9, the largest; 0.5 gives rank
  // 5, index 4. The clamp below keeps a share of 0 on the first value.
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace

DesktopRun PlayLevelInWindow(const DesktopRunOptions& options, std::string& error) {
  DesktopRun run;
  // Declared outside the inner block so that the window and the engine, which live in that block,
  // are gone before the virtual display is.
  std::unique_ptr<engine::desktop::VirtualDisplay> display;
  if (options.display.empty()) {
    display = engine::desktop::VirtualDisplay::Start(error);
    if (!display) return run;
  } else {
    // Set before the window is opened, since SDL reads these variables when it starts its video
    // and audio; the 1 replaces values the shell already set.
    setenv("DISPLAY", options.display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  app::RunConfig config;
  config.dataDir =
      std::filesystem::temp_directory_path() / ("missiondrive-desktop-bench-" + std::to_string(::getpid()));
  {
    engine::desktop::DesktopOptions window;
    // Waiting for the screen's refresh would show up as swap time and hide what the frame costs.
    window.vsync = false;
    window.sound = false;
    window.suspendOnFocusLoss = false;
    auto frontend = engine::desktop::DesktopFrontend::Open(window, error);
    if (!frontend) return run;
    auto engine = app::StartRun(config);
    const auto levels = app::AutoplayLevels(*engine, options.level);
    if (levels.empty()) {
      error = "the game has no level \"" + options.level + "\"";
      return run;
    }
    run.loaded = true;
    engine->LoadSceneNow(engine->SceneNameAt(0));
    app::AddAutoplayBot(*engine, levels, {}, config.seed, std::cerr);
    auto inLevel = [&] { return engine->activeScene() && engine->activeScene()->name() == options.level; };
    // Room for the menus, the garage and the level's opening panels besides the timed frames.
    const int frameCap = options.frames + 60 * 120;
    double cpuMs = 0;  // over the timed frames
    // Asking for 600 frames allows 600 + 7200 = 7800 passes, the extra being two minutes at 60
    // steps a second; past that, or when the game quits, the run ends with fewer timed frames than
    // asked.
    for (int i = 0; i < frameCap && static_cast<int>(run.frames.size()) < options.frames && !engine->quitRequested();
         ++i) {
      const bool levelFrame = inLevel();
      const double clockBefore = engine::Time::time;
      DesktopFrame f;
      double cpuBefore = ProcessCpuMs();
      Clock::time_point t = Clock::now();
      frontend->PumpEvents(*engine, false);
      engine->Step(1.0 / 60);
      frontend->AfterStep(*engine);
      f.logicMs = MsSince(t);
      engine::QualitySettings::SetQualityLevel(options.quality);
      (void)frontend->PictureSignature();
      f.checkMs = MsSince(t);
      frontend->RenderScene(*engine);
      // Read without moving `t`: the next MsSince still starts at the scene's beginning, so
      // sceneMs covers both the asking and the wait in Finish.
      f.submitMs = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
      frontend->Finish();
      f.sceneMs = MsSince(t);
      frontend->RenderOverlay(*engine);
      frontend->Finish();
      f.uiMs = MsSince(t);
      // Asked before and after the step, so the frames that load or leave the level drop out; the
      // clock must also have moved, which leaves out those in which the game stands paused.
      const bool timed = levelFrame && inLevel() && engine::Time::time > clockBefore;
      if (timed && !options.screenshot.empty() && static_cast<int>(run.frames.size()) + 1 == options.frames) {
        const double cpuCapture = ProcessCpuMs();
        error = engine::desktop::WritePng(options.screenshot, frontend->Capture());
        t = Clock::now();  // the picture read back is no part of the frame
        // Shifts the start by what the capture used: from 1000 ms with a capture of 40 ms it
        // becomes 1040, and the difference taken after Present leaves those 40 out.
        cpuBefore += ProcessCpuMs() - cpuCapture;
      }
      frontend->Present();
      f.swapMs = MsSince(t);
      if (timed) {
        f.meshes = frontend->meshesDrawn();
        run.frames.push_back(f);
        cpuMs += ProcessCpuMs() - cpuBefore;
      }
    }
    run.cpuMsPerFrame = cpuMs / std::max<double>(1, static_cast<double>(run.frames.size()));
    engine->Shutdown();
  }
  std::error_code ignored;
  // Only after the block has closed, when the engine set up with this directory is gone; the
  // error-code form keeps a failed removal from throwing.
  std::filesystem::remove_all(config.dataDir, ignored);
  return run;
}

int RunDesktopLevel(const DesktopRunOptions& options) {
  std::string error;
  const DesktopRun run = PlayLevelInWindow(options, error);
  // A picture that could not be written also lands here: the run was timed, but no figures are
  // printed.
  if (!run.loaded || !error.empty()) {
    std::fprintf(stderr, "missiondrive-bench: %s\n", error.c_str());
    return 2;
  }
  const auto& frames = run.frames;
  const double n = std::max<double>(1, static_cast<double>(frames.size()));
  std::vector<double> totals;
  for (const DesktopFrame& f : frames) totals.push_back(f.total());
  // A frame of exactly the budget counts as within it, as in the slow list below.
  const auto over = std::count_if(totals.begin(), totals.end(), [](double ms) { return ms > kFrameBudgetMs; });
  std::printf("level %s at %s, 1280x720, %zu frames of the level's clock, the exact bot driving\n",
              options.level.c_str(), options.quality > 0 ? "High" : "Low", frames.size());
  std::printf("frame: mean %.2f ms  median %.2f ms  p95 %.2f ms  worst %.2f ms  over %.1f ms: %td of %zu\n",
              std::accumulate(totals.begin(), totals.end(), 0.0) / n, Percentile(totals, 0.5), Percentile(totals, 0.95),
              totals.empty() ? 0 : *std::max_element(totals.begin(), totals.end()), kFrameBudgetMs, over,
              frames.size());
  for (const Part& part : kParts) {
    std::vector<double> v;
    for (const DesktopFrame& f : frames) v.push_back(f.*part.field);
    std::printf("  %-6s mean %6.2f ms  p95 %6.2f ms  worst %6.2f ms\n", part.name,
                std::accumulate(v.begin(), v.end(), 0.0) / n, Percentile(v, 0.95),
                v.empty() ? 0 : *std::max_element(v.begin(), v.end()));
  }
  double meshes = 0;
  for (const DesktopFrame& f : frames) meshes += f.meshes;
  std::printf("processor time per frame (every thread): %.2f ms; meshes drawn per frame: %.0f\n", run.cpuMsPerFrame,
              meshes / n);
  if (options.listSlow) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const DesktopFrame& f = frames[i];
      if (f.total() <= kFrameBudgetMs) continue;
      std::printf(
          "  slow frame %4zu: %6.2f ms = logic %.2f + check %.2f + scene %.2f + ui %.2f + swap %.2f (%d meshes)\n", i,
          f.total(), f.logicMs, f.checkMs, f.sceneMs, f.uiMs, f.swapMs, f.meshes);
    }
  }
  return 0;
}

}  // namespace bench
#endif
