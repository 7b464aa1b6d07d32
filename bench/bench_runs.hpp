#pragma once
// The benchmark runs behind `missiondrive-bench vehicles`, `frame`, `level`, `handling` (headless)
// and `desktop` (in the window).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_car.hpp"

namespace bench {

// --- vehicles: the same cars through the engine and on Bullet alone -----------------------------

struct VehicleRunOptions {
  int cars = 20;
  double seconds = 60;
};

// What both runs share: 2 km of ground (top at y = 0) in kTiles × kTiles slabs, as a level's ground
// is made of pieces (so that the wheels' rays walk the broadphase as they do there), 1400 kg cars
// with the default tuning of VehicleController, in rows 12 m apart side by side and 25 m apart
// front to back, as many rows as there are cars to a row, around the middle of the ground; stepped
// at 0.02 s in 2 sub-steps. Every car gets the same inputs: full throttle and steering that
// sweeps between a half and a full right turn, so the cars drive the same curving path side by
// side, never meet and stay well within the ground, up to the 1000 cars the command accepts.
constexpr float kStep = 0.02f;
constexpr int kSubsteps = 2;
constexpr float kCarMass = testing_support::kTestCarMass;
constexpr float kGroundHalf = 1000;
constexpr int kTiles = 4;
constexpr float kTileHalf = kGroundHalf / kTiles;
// The middle of slab (tx, tz), each 0 .. kTiles - 1.
inline float TileCentre(int t) { return (2.0f * static_cast<float>(t) + 1 - kTiles) * kTileHalf; }
constexpr float kCarsApartX = 12, kCarsApartZ = 25;
inline int CarsPerRow(int cars) {
  return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(cars) * kCarsApartZ / kCarsApartX))));
}
inline float CarX(int i, int cars) {
  const int perRow = CarsPerRow(cars);
  return (static_cast<float>(i % perRow) - 0.5f * static_cast<float>(perRow - 1)) * kCarsApartX;
}
inline float CarZ(int i, int cars) {
  const int perRow = CarsPerRow(cars), rows = (cars + perRow - 1) / perRow;
  return (static_cast<float>(i / perRow) - 0.5f * static_cast<float>(rows - 1)) * kCarsApartZ;
}
inline float SteerAt(float fixedTime) { return 0.75f + 0.25f * std::sin(0.5f * fixedTime); }

// How the cars stand at the end of a run.
struct VehicleDiag {
  int cars = 0;
  int grounded = 0;  // with a wheel on the ground
  int upright = 0;   // roof up (up.y > 0.7)
  double meanKmh = 0;
  double farthest = 0;  // largest distance from the slab's middle (m)
  bool ok() const { return grounded == cars && upright == cars && farthest < kGroundHalf - 10; }
};

// The cars of one run, built and ready to step.
class VehicleWorld {
 public:
  virtual ~VehicleWorld() = default;
  virtual void Step() = 0;  // one fixed step of kStep
  virtual VehicleDiag Diag() const = 0;
};

std::unique_ptr<VehicleWorld> CarsThroughEngine(const VehicleRunOptions& options);
std::unique_ptr<VehicleWorld> CarsOnBulletAlone(const VehicleRunOptions& options);

struct VehicleRun {
  double simPerWall = 0;  // simulated seconds per wall second
  double simPerCpu = 0;   // simulated seconds per second of this thread's processor time
  VehicleDiag diag;
};

// One world on its own.
VehicleRun RunCars(VehicleWorld& world, const VehicleRunOptions& options);
// Both worlds stepped by turns, a second of game time each, every turn timed: a busy machine
// slows both alike, so their ratio holds where two runs one after the other would not.
void RunCarsByTurns(VehicleWorld& engine, VehicleWorld& bullet, const VehicleRunOptions& options, VehicleRun& engineRun,
                    VehicleRun& bulletRun);

// --- frame: many objects ---------------------------------------------------------------------

struct FrameRunOptions {
  int objects = 10000;
  int frames = 600;
};

struct FrameTimes {
  double meanMs = 0;
  double medianMs = 0;
  double worstMs = 0;
  double setupMs = 0;     // creating the objects and their first frame
  double teardownMs = 0;  // unloading them all
};

// Each object spins (a rotation about y by 90 degrees per second of game time) and counts its
// frames. `Frames` does it with a component's Update and a routine that resumes every frame;
// `ComponentFrames` with the Update alone, which is exactly the work of `NativeFrames`, a plain
// loop over an array of the same transforms.
FrameTimes Frames(const FrameRunOptions& options);
FrameTimes ComponentFrames(const FrameRunOptions& options);
FrameTimes NativeFrames(const FrameRunOptions& options);
// A light Update instead (a step along a slowly turning velocity, a few nanoseconds of work), so
// that the frame's own cost per object is not hidden under the work: through components and as
// the plain loop.
FrameTimes LightComponentFrames(const FrameRunOptions& options);
FrameTimes LightNativeFrames(const FrameRunOptions& options);

// --- level: a level of the game, headless ------------------------------------------------------

struct LevelRunOptions {
  std::string level = "2";
  double seconds = 60;    // of the level's own clock to play at most (the bot may finish sooner)
  bool throttle = false;  // hold the throttle instead of letting the bot drive
  int extraAi = 0;        // more AI cars, on copies of the level's AI routes (extra_ai_layout.hpp)
};

struct LevelRun {
  bool loaded = false;
  double gameSeconds = 0;  // of the level's own clock: the frames in the level while it is not paused
  double wallSeconds = 0;  // over those frames
  double cpuSeconds = 0;   // this thread's processor time over the same frames
  long peakKb = 0;         // the process's peak resident memory
  int aiCars = 0;          // in the level, at its last counted frame
  std::string outcome;     // the bot's line, when it finished
  int closePairs = 0;      // pairs of AI cars within 5 m of each other at the end
  float playerHealth = 0;  // of the player's car at the end
  std::string problem;     // why the extra AI cars could not be laid out (nothing was timed)
};

LevelRun PlayLevel(const LevelRunOptions& options);

// --- desktop: a level in the window, frame by frame ---------------------------------------------

struct DesktopRunOptions {
  std::string level = "1";
  int quality = 1;         // 1 High, 0 Low
  int frames = 600;        // of the level's clock to time, from its first
  std::string display;     // an X display to open the window on; empty: a private Xvfb of its own
  bool listSlow = false;   // print every frame over the budget with its parts
  std::string screenshot;  // a PNG of the last timed frame, when named
};

// A frame's parts, in milliseconds of wall time.
struct DesktopFrame {
  double logicMs = 0;   // the window's events, the game's step and what follows it
  double checkMs = 0;   // the hash of what would be drawn (the window draws only a changed picture)
  double sceneMs = 0;   // the 3D scene, drawn to its last pixel
  double submitMs = 0;  // of which the program's thread spent asking for it (the renderer's vertex work, the
                        // triangles sorted into tiles) before the renderer's threads filled its pixels
  double uiMs = 0;      // the UI over it, drawn to its last pixel
  double swapMs = 0;    // the finished picture shown
  int meshes = 0;       // drawn
  double total() const { return logicMs + checkMs + sceneMs + uiMs + swapMs; }
};

inline constexpr double kFrameBudgetMs = 1000.0 / 60;

struct DesktopRun {
  bool loaded = false;
  std::vector<DesktopFrame> frames;  // the level's, while its clock runs
  double cpuMsPerFrame = 0;          // the process's processor time (every thread), per timed frame
};

// The game from its menu with the exact bot playing `level`; false `loaded` and the reason in
// `error` when no window or no such level.
DesktopRun PlayLevelInWindow(const DesktopRunOptions& options, std::string& error);
// Prints the frames' figures; 2 when the run could not be made.
int RunDesktopLevel(const DesktopRunOptions& options);

// --- handling: the garage vehicles on the skidpad -----------------------------------------------

struct HandlingRunOptions {
  bool keysOnly = false;
  bool stickOnly = false;
};

// Prints a table of figures per vehicle, steered with the keys and with a stick.
int RunHandling(const HandlingRunOptions& options);

}  // namespace bench
