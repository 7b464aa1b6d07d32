// missiondrive-bench: `vehicles`, `frame`, `level` and `handling` are headless runs that print their figures,
// `desktop` a level in the window;
// any other arguments go to the Google Benchmark cases linked in (e.g. --benchmark_filter=...).
#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_runs.hpp"

namespace {

// The suffix appears exactly when d.ok() is false, the same test RunVehicles turns into exit
// status 1, so a failed run shows in the text as well as in the status.
void PrintDiag(const char* who, const bench::VehicleRun& run) {
  const bench::VehicleDiag& d = run.diag;
  std::printf(
      "DIAG %s: %d of %d cars with wheels on the ground, %d upright, mean speed %.1f km/h, farthest %.0f m "
      "from the middle%s\n",
      who, d.grounded, d.cars, d.upright, d.meanKmh, d.farthest, d.ok() ? "" : " -- LEFT THE GROUND");
}

// Returns 0 only if the diagnosis of each world it ran is ok, so a script can tell a meaningless
// timing, with cars off the ground, from a good one.
int RunVehicles(const bench::VehicleRunOptions& options, bool raw, bool compare) {
  std::printf(
      "%d cars of %.0f kg, %.0f s of game time at %.2f s steps in %d sub-steps, on %.0f m of ground in %d slabs\n",
      options.cars, bench::kCarMass, options.seconds, bench::kStep, bench::kSubsteps, 2 * bench::kGroundHalf,
      bench::kTiles * bench::kTiles);
  // compare is tested first, so raw has no effect beside it. Both worlds are built before any
  // timing starts and live side by side while RunCarsByTurns steps them alternately.
  if (compare) {
    auto engineCars = bench::CarsThroughEngine(options);
    auto bulletCars = bench::CarsOnBulletAlone(options);
    bench::VehicleRun ours, bullet;
    bench::RunCarsByTurns(*engineCars, *bulletCars, options, ours, bullet);
    std::printf("bullet alone: %.1f simulated seconds per wall second, %.1f per processor second\n", bullet.simPerWall,
                bullet.simPerCpu);
    std::printf("engine: %.1f simulated seconds per wall second, %.1f per processor second\n", ours.simPerWall,
                ours.simPerCpu);
    // A ratio below 1 means the engine is slower: 80 simulated seconds per second against 100 for
    // Bullet alone prints 0.800.
    std::printf("engine / bullet alone: %.3f (wall), %.3f (processor)\n", ours.simPerWall / bullet.simPerWall,
                ours.simPerCpu / bullet.simPerCpu);
    PrintDiag("bullet alone", bullet);
    PrintDiag("engine", ours);
    return bullet.diag.ok() && ours.diag.ok() ? 0 : 1;
  }
  auto cars = raw ? bench::CarsOnBulletAlone(options) : bench::CarsThroughEngine(options);
  const bench::VehicleRun run = bench::RunCars(*cars, options);
  std::printf("simulated seconds per wall second: %.1f\n", run.simPerWall);
  PrintDiag(raw ? "bullet alone" : "engine", run);
  return run.diag.ok() ? 0 : 1;
}

// Milliseconds per frame become nanoseconds per object through the factor 1e6: a mean of 2 ms over
// 10,000 objects is 200 ns. objects must not be zero, which the range check on --objects ensures.
void PrintFrames(const char* what, const bench::FrameTimes& t, int objects) {
  std::printf(
      "%-28s mean %8.3f ms  median %8.3f ms  worst %8.3f ms  %6.1f ns/object  setup %8.1f ms  teardown %8.1f ms\n",
      what, t.meanMs, t.medianMs, t.worstMs, 1e6 * t.meanMs / objects, t.setupMs, t.teardownMs);
}

int RunFrames(const bench::FrameRunOptions& options, bool all) {
  std::vector<int> counts{options.objects};
  // The three fixed counts replace the one given with --objects, they are not added to it.
  if (all) counts = {1000, 10000, 100000};
  for (int objects : counts) {
    // Works on a copy so that only the number of objects differs between rounds; the number of
    // frames stays as asked.
    bench::FrameRunOptions o = options;
    o.objects = objects;
    std::printf("%d objects, %d frames\n", objects, o.frames);
    const bench::FrameTimes native = bench::NativeFrames(o);
    const bench::FrameTimes components = bench::ComponentFrames(o);
    const bench::FrameTimes routines = bench::Frames(o);
    const bench::FrameTimes lightNative = bench::LightNativeFrames(o);
    const bench::FrameTimes light = bench::LightComponentFrames(o);
    PrintFrames("native loop", native, objects);
    PrintFrames("components (same work)", components, objects);
    PrintFrames("components + routines", routines, objects);
    PrintFrames("light: native loop", lightNative, objects);
    PrintFrames("light: components", light, objects);
    std::printf("components / native: %.2f (median %.2f)\n", components.meanMs / native.meanMs,
                components.medianMs / native.medianMs);
    std::printf("light: components / native: %.2f (median %.2f)\n", light.meanMs / lightNative.meanMs,
                light.medianMs / lightNative.medianMs);
    // The cost of the routines is the difference of two separately timed means, so noise can push
    // it below zero when they are close. With 3.0 ms against 2.0 ms for 10,000 objects it is 100
    // ns per object.
    std::printf("routines: %.1f ns per object over the components alone; (components + routines) / native: %.2f\n",
                1e6 * (routines.meanMs - components.meanMs) / objects, routines.meanMs / native.meanMs);
    // Expresses one-time costs in frames: 30 ms of setup and 10 ms of teardown at 2 ms a frame are
    // 20 frames. The tiny lower bound keeps a mean of zero from dividing.
    std::printf("setup + teardown with routines: %.1f frames\n",
                (routines.setupMs + routines.teardownMs) / std::max(routines.meanMs, 1e-9));
  }
  return 0;
}

// The exit status tells the cases apart: 2 when the level did not load, 1 when the run reported a
// problem, 0 when it was played. The figures are printed only in the last case.
int RunLevel(const bench::LevelRunOptions& options) {
  const bench::LevelRun run = bench::PlayLevel(options);
  if (!run.loaded) {
    std::fprintf(stderr, "missiondrive-bench: no level \"%s\"\n", options.level.c_str());
    return 2;
  }
  if (!run.problem.empty()) {
    std::fprintf(stderr, "missiondrive-bench: %s\n", run.problem.c_str());
    return 1;
  }
  std::printf("level %s, %s, %d AI cars: %.1f s of the level's clock in %.2f s\n", options.level.c_str(),
              options.throttle ? "throttle held" : "the autoplay bot driving", run.aiCars, run.gameSeconds,
              run.wallSeconds);
  if (!run.outcome.empty()) std::printf("%s\n", run.outcome.c_str());
  std::printf("game seconds per wall second: %.1f\n", run.gameSeconds / run.wallSeconds);
  std::printf("game seconds per processor second: %.1f\n", run.gameSeconds / run.cpuSeconds);
  // peakKb counts in units of 1024 bytes, so 204800 prints as 200.0 MB.
  std::printf("peak memory: %.1f MB\n", static_cast<double>(run.peakKb) / 1024.0);
  std::printf("DIAG at the end: %d pairs of AI cars within 5 m of each other, the player's car at health %.0f\n",
              run.closePairs, static_cast<double>(run.playerHealth));
  // The outcome, the close pairs and the player's health are for reading only; unlike the
  // diagnosis in RunVehicles they do not change the status.
  return 0;
}

// Only the first argument is compared, and exactly, so a run's name placed after a benchmark flag
// still goes to Google Benchmark, as does a call with no arguments.
bool IsRun(int argc, char** argv) {
  if (argc < 2) return false;
  const std::string first = argv[1];
  return first == "vehicles" || first == "frame" || first == "level" || first == "handling" || first == "desktop";
}

}  // namespace

int main(int argc, char** argv) {
  if (!IsRun(argc, argv)) {
    // Initialize takes the flags it knows out of argc and argv, so whatever is left for the next
    // check is a mistake and ends the program with status 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }
  CLI::App app{"Mission Drive benchmarks"};
  // Exactly one subcommand has to be given. The chain of parsed() tests at the end relies on this
  // when it treats whatever remains as the frame run.
  app.require_subcommand(1);
  // CLI11 keeps references to the option structs and writes into them while parsing, so they must
  // live until then. An option that is not given leaves the struct's default in place.
  bench::VehicleRunOptions vehicles;
  bool raw = false, compare = false;
  CLI::App* v = app.add_subcommand("vehicles", "cars driving on flat ground, as fast as possible");
  v->add_option("--cars", vehicles.cars, "number of cars")->check(CLI::Range(1, 1000));
  v->add_option("--seconds", vehicles.seconds, "game time to simulate")->check(CLI::Range(0.02, 36000.0));
  v->add_flag("--raw", raw, "the same cars on Bullet alone, without the engine");
  v->add_flag("--compare", compare, "both, one after the other, and their ratio");
  bench::FrameRunOptions frames;
  bool allCounts = false;
  CLI::App* f = app.add_subcommand("frame", "the frame with many updating objects, beside a native loop");
  f->add_option("--objects", frames.objects, "number of objects")->check(CLI::Range(1, 1000000));
  f->add_option("--frames", frames.frames, "frames to time")->check(CLI::Range(1, 1000000));
  f->add_flag("--all", allCounts, "1,000, 10,000 and 100,000 objects, one after the other");
  bench::LevelRunOptions level;
  CLI::App* l = app.add_subcommand("level", "a level of the game played headless");
  l->add_option("level", level.level, "the level's name (1 to 10, ...)")->required();
  l->add_option("--seconds", level.seconds, "game time to play at most")->check(CLI::Range(1.0, 36000.0));
  l->add_flag("--throttle", level.throttle, "hold the throttle instead of letting the autoplay bot drive");
  l->add_option("--extra-ai", level.extraAi, "more AI cars, on copies of the level's AI routes")
      ->check(CLI::Range(0, 1000));
  bench::HandlingRunOptions handling;
  CLI::App* h = app.add_subcommand("handling", "the garage vehicles on a flat skidpad, keys and stick");
  h->add_flag("--keys", handling.keysOnly, "only the table of the keys");
  h->add_flag("--stick", handling.stickOnly, "only the table of the stick");
#ifdef MD_HAS_DESKTOP
  bench::DesktopRunOptions desktop;
  CLI::App* d = app.add_subcommand("desktop", "a level in the window, the autoplay bot driving, each frame's parts");
  d->add_option("level", desktop.level, "the level's name (1 to 10, ...)")->required();
  d->add_option("--quality", desktop.quality, "1 High, 0 Low")->check(CLI::Range(0, 1));
  d->add_option("--frames", desktop.frames, "frames of the level's clock to time")->check(CLI::Range(1, 100000));
  d->add_option("--display", desktop.display, "the X display to open the window on (default: a private Xvfb)");
  d->add_flag("--slow", desktop.listSlow, "list every frame over 16.7 ms with its parts");
  d->add_option("--screenshot", desktop.screenshot, "write a PNG of the last timed frame");
#endif
  // On a parse error, and also for --help, this macro returns from main with CLI11's exit code, so
  // the runs below start only with arguments that passed the checks.
  CLI11_PARSE(app, argc, argv);
#ifdef MD_HAS_DESKTOP
  // d exists only in builds with MD_HAS_DESKTOP, so this test needs the same guard as the
  // registration above.
  if (d->parsed()) return bench::RunDesktopLevel(desktop);
#endif
  if (h->parsed()) return bench::RunHandling(handling);
  if (v->parsed()) return RunVehicles(vehicles, raw, compare);
  if (l->parsed()) return RunLevel(level);
  return RunFrames(frames, allCounts);
}
