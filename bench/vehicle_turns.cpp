// Timing the vehicle worlds: one alone, or two by turns so that the load of a shared machine falls
// on both alike.
#include <time.h>

#include <chrono>
#include <cmath>

#include "bench/bench_runs.hpp"

namespace bench {
namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Clock {
  double wall = 0, cpu = 0;
  void Steps(VehicleWorld& world, int count) {
    const double w0 = WallSeconds(), c0 = ThreadCpuSeconds();
    for (int i = 0; i < count; ++i) world.Step();
    cpu += ThreadCpuSeconds() - c0;
    wall += WallSeconds() - w0;
  }
  void Into(VehicleRun& run, int steps, const VehicleWorld& world) const {
    const double simulated = static_cast<double>(steps) * kStep;
    run.simPerWall = simulated / wall;
    run.simPerCpu = simulated / cpu;
    run.diag = world.Diag();
  }
};

int StepsFor(const VehicleRunOptions& options) { return static_cast<int>(std::lround(options.seconds / kStep)); }

}  // namespace

VehicleRun RunCars(VehicleWorld& world, const VehicleRunOptions& options) {
  const int steps = StepsFor(options);
  Clock clock;
  clock.Steps(world, steps);
  VehicleRun run;
  clock.Into(run, steps, world);
  return run;
}

void RunCarsByTurns(VehicleWorld& engine, VehicleWorld& bullet, const VehicleRunOptions& options, VehicleRun& engineRun,
                    VehicleRun& bulletRun) {
  const int steps = StepsFor(options);
  const int turn = static_cast<int>(std::lround(1.0 / kStep));
  Clock e, b;
  for (int done = 0; done < steps; done += turn) {
    const int count = std::min(turn, steps - done);
    // Who goes first changes every turn, so neither always finds the caches the other left.
    if ((done / turn) % 2 == 0) {
      b.Steps(bullet, count);
      e.Steps(engine, count);
    } else {
      e.Steps(engine, count);
      b.Steps(bullet, count);
    }
  }
  e.Into(engineRun, steps, engine);
  b.Into(bulletRun, steps, bullet);
}

}  // namespace bench
