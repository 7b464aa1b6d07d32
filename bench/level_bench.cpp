// A level of the game played headless on the deterministic clock, as fast as it goes: by the
// autoplay bot (as `missiondrive --autoplay` plays it) or by holding the throttle.
#include <sys/resource.h>
#include <time.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "app/run_setup.hpp"
#include "bench/bench_runs.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/headless_loop.hpp"
#include "engine/core/time.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "game/autoplay/autoplay_bot.hpp"
#include "game/prefabs/vehicles.hpp"

namespace bench {
namespace {

constexpr int kFps = 60;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // kilobytes on Linux
}

// More enemy cars on the route of the level's first AI car, spread along it and side by side.
void AddAi(int count) {
  const auto drivers = engine::FindObjectsOfType<engine::AiDriver>();
  if (drivers.empty() || drivers.front()->waypoints.empty()) return;
  const std::vector<engine::Vector3> route = drivers.front()->waypoints;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i) % route.size();
    const engine::Vector3 next = route[(at + 1) % route.size()];
    const engine::Vector3 here = route[at];
    const engine::Vector3 along =
        glm::length(next - here) > 0.1f ? glm::normalize(next - here) : engine::Vector3(0, 0, 1);
    const engine::Vector3 side(along.z, 0, -along.x);
    const float lane = 5.0f * static_cast<float>(static_cast<std::size_t>(i) / route.size() + 1);
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    game::prefabs::EnemyVehicle("BenchEnemy" + std::to_string(i), here + side * lane + engine::Vector3(0, 0.5f, 0), yaw,
                                route);
  }
}

// The level's opening panels (hint, briefing, start) hold the game at a time scale of 0 until the
// player clicks them away; holding the throttle alone would time a paused level.
bool ClickThroughPanels() {
  for (const char* name : {"HintOk", "BriefEndOk", "StartLevel"}) {
    engine::GameObject* object = engine::GameObject::Find(name);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button && button->CanClick() && button->Click()) return true;
  }
  return false;
}

}  // namespace

LevelRun PlayLevel(const LevelRunOptions& options) {
  app::RunConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / ("missiondrive-bench-" + std::to_string(::getpid()));
  config.fps = kFps;
  LevelRun run;
  {
    auto engine = app::StartRun(config);
    if (!engine->HasScene(options.level)) return run;
    run.loaded = true;
    game::AutoplayBot* bot = nullptr;
    if (options.throttle) {
      engine->LoadSceneNow(options.level);
    } else {
      engine->LoadSceneNow(engine->SceneNameAt(0));
      bot = engine::GameObject::Create("AutoplayBot")->AddComponent<game::AutoplayBot>();
      bot->levels = {options.level};
      bot->quitWhenDone = false;
      bot->onResult = [&run](const game::autoplay::LevelResult& result) { run.outcome = result.Line(); };
    }
    engine::HeadlessLoop loop(*engine, kFps);
    // Room for the menus, the garage and the level's opening panels besides the level's own time.
    const std::int64_t frameCap = loop.FramesFor(options.seconds + 600);
    bool added = options.extraAi == 0;
    int pausedFrames = 0;  // throttle held: frames at a time scale of 0 with no panel to click, since the clock ran
    auto inLevel = [&] { return engine->activeScene() && engine->activeScene()->name() == options.level; };
    while (run.gameSeconds < options.seconds - 1e-9 && loop.framesRun() < frameCap && !(bot && bot->done()) &&
           !engine->quitRequested()) {
      if (options.throttle) {
        const bool clicked = engine::Time::timeScale == 0 && ClickThroughPanels();  // only a paused game has them up
        pausedFrames = run.gameSeconds > 0 && !clicked && engine::Time::timeScale == 0 ? pausedFrames + 1 : 0;
        if (pausedFrames > 30 * kFps) {  // past the tutorial's pauses: the level ended (won, lost, out of time)
          run.outcome = "the level stopped the game after " + std::to_string(static_cast<int>(run.gameSeconds)) +
                        " s of its clock";
          break;
        }
        engine::Input::SetDriveControl(engine::DriveControl::Throttle, true);
      }
      // Only the frames in which the level's own clock runs count: not the menu's, the garage's or
      // the briefing's, nor the level's paused ones.
      const bool levelFrame = inLevel();
      const double clockBefore = engine::Time::time;
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuSeconds();
      loop.Frame();
      if (levelFrame && inLevel() && engine::Time::time > clockBefore) {
        run.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.cpuSeconds += ThreadCpuSeconds() - cpuStart;
        run.gameSeconds += engine::Time::time - clockBefore;
        run.aiCars = static_cast<int>(engine::FindObjectsOfType<engine::AiDriver>().size());
      }
      if (!added && inLevel()) {
        AddAi(options.extraAi);
        added = true;
      }
    }
    engine->Shutdown();
  }
  std::error_code ignored;
  std::filesystem::remove_all(config.dataDir, ignored);
  run.peakKb = PeakKb();
  return run;
}

}  // namespace bench
