// missiondrive-bench: `vehicles` and `frame` are headless simulation runs; any other arguments go
// to the Google Benchmark cases linked in (e.g. --benchmark_filter=...).
#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "bench/bench_runs.hpp"

namespace {

int RunVehicles(const bench::VehicleRunOptions& options, bool raw, bool compare) {
  std::printf("%d cars, %.0f s of game time at 0.02 s steps\n", options.cars, options.seconds);
  if (compare) {
    const double bullet = bench::VehiclesOnBulletAlone(options);
    const double ours = bench::VehiclesThroughEngine(options);
    std::printf("bullet alone: %.1f simulated seconds per wall second\n", bullet);
    std::printf("engine / bullet alone: %.2f\n", ours / bullet);
    std::printf("simulated seconds per wall second: %.1f\n", ours);
    return 0;
  }
  const double figure = raw ? bench::VehiclesOnBulletAlone(options) : bench::VehiclesThroughEngine(options);
  std::printf("simulated seconds per wall second: %.1f\n", figure);
  return 0;
}

int RunFrames(const bench::FrameRunOptions& options) {
  std::printf("%d objects, each with an updating component and a running routine; %d frames\n", options.objects,
              options.frames);
  const bench::FrameTimes t = bench::Frames(options);
  std::printf("median %.3f ms, worst %.3f ms\n", t.medianMs, t.worstMs);
  std::printf("wall time per frame: %.3f ms\n", t.meanMs);
  return 0;
}

bool IsRun(int argc, char** argv) {
  if (argc < 2) return false;
  const std::string first = argv[1];
  return first == "vehicles" || first == "frame";
}

}  // namespace

int main(int argc, char** argv) {
  if (!IsRun(argc, argv)) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }
  CLI::App app{"Mission Drive benchmarks"};
  app.require_subcommand(1);
  bench::VehicleRunOptions vehicles;
  bool raw = false, compare = false;
  CLI::App* v = app.add_subcommand("vehicles", "cars driving on flat ground, as fast as possible");
  v->add_option("--cars", vehicles.cars, "number of cars")->check(CLI::Range(1, 1000));
  v->add_option("--seconds", vehicles.seconds, "game time to simulate")->check(CLI::Range(0.02, 36000.0));
  v->add_flag("--raw", raw, "the same cars on Bullet alone, without the engine");
  v->add_flag("--compare", compare, "both, one after the other, and their ratio");
  bench::FrameRunOptions frames;
  CLI::App* f = app.add_subcommand("frame", "the frame with many updating objects");
  f->add_option("--objects", frames.objects, "number of objects")->check(CLI::Range(1, 1000000));
  f->add_option("--frames", frames.frames, "frames to time")->check(CLI::Range(1, 1000000));
  CLI11_PARSE(app, argc, argv);
  if (v->parsed()) return RunVehicles(vehicles, raw, compare);
  return RunFrames(frames);
}
