#pragma once
// The headless benchmark runs behind `missiondrive-bench vehicles` and `missiondrive-bench frame`.

namespace bench {

struct VehicleRunOptions {
  int cars = 20;
  double seconds = 60;
};

// Simulated seconds per wall second for `cars` cars with full throttle and changing steering on
// flat ground, stepped at the fixed step: through the engine, or on Bullet alone.
double VehiclesThroughEngine(const VehicleRunOptions& options);
double VehiclesOnBulletAlone(const VehicleRunOptions& options);

struct FrameRunOptions {
  int objects = 10000;
  int frames = 600;
};

struct FrameTimes {
  double meanMs = 0;
  double medianMs = 0;
  double worstMs = 0;
};

// Wall time per frame for `objects` objects, each with a component that updates every frame and
// a routine that resumes every frame.
FrameTimes Frames(const FrameRunOptions& options);

}  // namespace bench
