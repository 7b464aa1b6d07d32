// A level of the game played headless on the deterministic clock, as fast as it goes: by the
// autoplay bot (as `missiondrive --autoplay` plays it) or by holding the throttle.
#include <sys/resource.h>
#include <time.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/run_setup.hpp"
#include "bench/bench_runs.hpp"
#include "bench/extra_ai_layout.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/headless_loop.hpp"
#include "engine/core/time.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/autoplay/autoplay_bot.hpp"
#include "game/level/health_script.hpp"
#include "game/level/road_recovery.hpp"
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

// More enemy cars, on copies of the level's AI routes spread over its ground, kept away from the
// player's way ahead (an enemy chases a player who comes near). The copies may lie outside the
// level's playable area (level 2's arena holds a few dozen cars that keep their distance, not
// hundreds): the area is widened to them, or the level would put every car there back on its road.
constexpr float kKeepAway = 30.0f;
constexpr float kPlayerWay = 150.0f;  // metres ahead of the player's start

std::string AddAi(int count) {
  const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  const engine::Vector3 from = player ? player->transform.position() : engine::Vector3(0, 0, 0);
  const engine::Vector3 ahead = player ? player->transform.forward() : engine::Vector3(0, 0, 1);
  const ExtraAiLayout layout = LayExtraAi(count, from, from + ahead * kPlayerWay, kKeepAway);
  if (!layout.problem.empty()) return layout.problem;
  for (game::RoadRecovery* recovery : engine::FindObjectsOfType<game::RoadRecovery>()) {
    recovery->areaMin = glm::min(recovery->areaMin, layout.min - engine::Vector2(10, 10));
    recovery->areaMax = glm::max(recovery->areaMax, layout.max + engine::Vector2(10, 10));
  }
  int n = 0;
  for (const ExtraAiCar& car : layout.cars) {
    game::HealthScript* health =
        game::prefabs::EnemyVehicle("BenchEnemy" + std::to_string(n++), car.position, car.yawDegrees, car.route);
    health->GetComponent<engine::AiDriver>()->currentWaypoint = car.nextWaypoint;
    // Righted where it lies (the controller's own reset): the level would set a car on its wheels
    // on its road, which in a level without roads is the player's way from the start.
    health->GetComponent<engine::VehicleController>()->onReset = [](engine::VehicleController&) {};
  }
  std::printf("%d extra AI cars on %d copies of the level's routes, %.0f m apart along them\n", count,
              layout.routeCopies, static_cast<double>(layout.spacing));
  return {};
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
        run.problem = AddAi(options.extraAi);
        added = true;
        if (!run.problem.empty()) break;
      }
    }
    // How close the AI cars stand at the end: a pile-up has hundreds of pairs within a car's length.
    std::vector<engine::Vector3> cars;
    for (engine::AiDriver* driver : engine::FindObjectsOfType<engine::AiDriver>())
      cars.push_back(driver->transform().position());
    for (std::size_t i = 0; i < cars.size(); ++i)
      for (std::size_t j = i + 1; j < cars.size(); ++j) run.closePairs += engine::Distance(cars[i], cars[j]) < 5.0f;
    if (const engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
      if (const auto* health = player->GetComponent<game::HealthScript>()) run.playerHealth = health->currentHealth;
    engine->Shutdown();
  }
  std::error_code ignored;
  std::filesystem::remove_all(config.dataDir, ignored);
  run.peakKb = PeakKb();
  return run;
}

}  // namespace bench
