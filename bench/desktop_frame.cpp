// The desktop frame of level "1" at 1280×720 on Mesa's software renderer (a private Xvfb
// display), with the level started and the throttle held: the game step and the drawing are
// timed apart and printed as step_ms and draw_ms (per frame; draw_median_ms is the middle frame's,
// cpu_ms every thread's processor time). The argument is the quality level (1 High, 0 Low).
#ifdef MD_HAS_DESKTOP
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <random>
#include <vector>

#include "app/run_setup.hpp"
#include "engine/backends/desktop/desktop_frontend.hpp"
#include "engine/backends/desktop/virtual_display.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/services/input.hpp"
#include "engine/services/quality_settings.hpp"
#include "engine/ui/button.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void PressIfShown(const char* name) {
  if (auto* o = engine::GameObject::Find(name))
    if (auto* b = o->GetComponent<engine::Button>()) b->Click();
}

void BM_DesktopFrameLevel1(benchmark::State& state) {
  std::string why;
  auto display = engine::desktop::VirtualDisplay::Start(why);
  if (!display) {
    state.SkipWithError(("no X display for the window: " + why).c_str());
    return;
  }
  std::random_device rd;
  const auto dataDir = std::filesystem::temp_directory_path() / ("md-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(dataDir);
  {
    engine::desktop::DesktopOptions options;
    options.vsync = false;
    options.sound = false;
    auto frontend = engine::desktop::DesktopFrontend::Open(options, why);
    app::RunConfig config;
    config.dataDir = dataDir;
    auto run = frontend ? app::StartRun(config) : nullptr;
    if (!frontend || !run->HasScene("1")) {
      state.SkipWithError(frontend ? "the game has no scene \"1\"" : ("no window: " + why).c_str());
    } else {
      engine::Engine& e = *run;
      e.LoadSceneNow("1");
      engine::QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
      std::vector<double> draws;  // each timed frame's
      auto frame = [&](double& step, double& draw) {
        auto t = Clock::now();
        e.Step(1.0 / 60);
        step += Since(t);
        t = Clock::now();
        frontend->PumpEvents(e, false);
        frontend->AfterStep(e);
        frontend->Render(e);
        frontend->Finish();
        const double ms = Since(t);
        draw += ms;
        draws.push_back(ms);
        frontend->Present();
      };
      double step = 0, draw = 0;
      for (int i = 0; i < 30; ++i) frame(step, draw);
      PressIfShown("HintOk");
      PressIfShown("StartLevel");
      // The first level of a run shows its driving tutorial for a few seconds of real time.
      for (int i = 0; i < 60 * 10; ++i) e.Step(1.0 / 60);
      engine::Input::SetDriveControl(engine::DriveControl::Throttle, true);
      for (int i = 0; i < 60; ++i) frame(step, draw);  // under way before timing
      state.counters["time_scale"] = engine::Time::timeScale;
      step = draw = 0;
      draws.clear();
      std::int64_t frames = 0;
      const std::clock_t cpuBefore = std::clock();
      for (auto _ : state) {
        frame(step, draw);
        ++frames;
      }
      // Every thread's processor time (the software renderer draws on many): the work a frame
      // takes, which another program on the machine changes less than the wall time.
      state.counters["cpu_ms"] =
          1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC / static_cast<double>(frames);
      state.counters["step_ms"] = step / static_cast<double>(frames);
      state.counters["draw_ms"] = draw / static_cast<double>(frames);
      // The middle frame's: on a shared machine the mean takes in the neighbours' spikes.
      std::nth_element(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(draws.size() / 2), draws.end());
      state.counters["draw_median_ms"] = draws.empty() ? 0 : draws[draws.size() / 2];
      state.counters["meshes"] = frontend->meshesDrawn();
      run->Shutdown();
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

BENCHMARK(BM_DesktopFrameLevel1)->Arg(1)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
#endif
