// The frame itself: many objects that spin and count their frames, through components (with and
// without a routine each) and as a plain loop over an array doing the same arithmetic.
#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <vector>

#include "bench/bench_runs.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Start is left free for RoutineSpinner, so both kinds of object share exactly this Update.
struct Spinner : Component {
  int ticks = 0;
  void Update() override {
    transform().Rotate({0, 90 * Time::deltaTime, 0});
    ++ticks;
  }
};

// Adds one coroutine per object to the inherited Update, so the gap between Frames and
// ComponentFrames is the price of the routines.
struct RoutineSpinner : Spinner {
  int resumes = 0;
  void Start() override { StartCoroutine(Tick()); }
  Routine Tick() {
    // Without an exit, the routine is still suspended when the engine is destroyed, so teardown
    // includes getting rid of it.
    for (;;) {
      ++resumes;
      co_await NextFrame();
    }
  }
};

// A light Update, as much of a game's logic is: a step along a velocity that turns a little each
// frame (kept of unit length), and the counter. The plain loop below does the same.
constexpr float kTurnCos = 0.99995f, kTurnSin = 0.0099998f;
struct Drifter : Component {
  Vector3 velocity{1, 0, 0};
  int ticks = 0;
  void Update() override {
    velocity = glm::normalize(
        Vector3{velocity.x * kTurnCos - velocity.z * kTurnSin, 0, velocity.x * kTurnSin + velocity.z * kTurnCos});
    transform().SetLocalPosition(transform().localPosition() + velocity * Time::deltaTime);
    ++ticks;
  }
};

// Needs at least one time, and leaves the vector sorted. For an even count the median is the upper
// of the two middle values: index 300 of 600.
FrameTimes Summarise(std::vector<double>& ms) {
  FrameTimes t;
  t.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  t.medianMs = ms[ms.size() / 2];
  t.worstMs = ms.back();
  return t;
}

template <class T>
FrameTimes RunObjects(const FrameRunOptions& options) {
  // Taken before the Engine is made, so setup covers its construction as well as the objects and
  // their first frame.
  auto setupStart = Clock::now();
  auto engine = std::make_unique<Engine>(EngineOptions{});
  for (int i = 0; i < options.objects; ++i) GameObject::Create("Spinner" + std::to_string(i))->AddComponent<T>();
  engine->Step(kFrame);  // Start runs, routines begin
  const double setup = MsSince(setupStart);
  // These frames are not recorded, which keeps first-use costs out of the mean and the worst time.
  for (int i = 0; i < 10; ++i) engine->Step(kFrame);  // warm
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(options.frames));
  for (int i = 0; i < options.frames; ++i) {
    const auto start = Clock::now();
    engine->Step(kFrame);
    ms.push_back(MsSince(start));
  }
  FrameTimes t = Summarise(ms);
  t.setupMs = setup;
  const auto teardownStart = Clock::now();
  // Destroying the engine is the teardown being timed, so it has to follow the last measured step.
  engine.reset();
  t.teardownMs = MsSince(teardownStart);
  return t;
}

// What Spinner::Update does, on an array: the same rotation arithmetic and the same counter.
struct NativeSpinner {
  Quaternion rotation{1, 0, 0, 0};
  int ticks = 0;
};

}  // namespace

FrameTimes Frames(const FrameRunOptions& options) { return RunObjects<RoutineSpinner>(options); }
FrameTimes ComponentFrames(const FrameRunOptions& options) { return RunObjects<Spinner>(options); }

namespace {

struct NativeDrifter {
  Vector3 position{0, 0, 0};
  Vector3 velocity{1, 0, 0};
  int ticks = 0;
};

// A plain loop over an array of `T` doing `work(item, dt)` each frame, timed as the objects are.
template <class T, class Work>
FrameTimes RunNative(const FrameRunOptions& options, Work work) {
  const auto setupStart = Clock::now();
  std::vector<T> items(static_cast<std::size_t>(options.objects));
  const double setup = MsSince(setupStart);
  const float dt = static_cast<float>(kFrame);
  auto frame = [&] {
    for (T& item : items) work(item, dt);
  };
  for (int i = 0; i < 10; ++i) frame();
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(options.frames));
  for (int i = 0; i < options.frames; ++i) {
    const auto start = Clock::now();
    frame();
    ms.push_back(MsSince(start));
  }
  FrameTimes t = Summarise(ms);
  t.setupMs = setup;
  volatile int sink = items.empty() ? 0 : items.front().ticks;  // keeps the loop's work
  (void)sink;
  return t;
}

}  // namespace

FrameTimes NativeFrames(const FrameRunOptions& options) {
  return RunNative<NativeSpinner>(options, [](NativeSpinner& s, float dt) {
    s.rotation = glm::normalize(s.rotation * EulerToQuaternion({0, 90 * dt, 0}));
    ++s.ticks;
  });
}

FrameTimes LightComponentFrames(const FrameRunOptions& options) { return RunObjects<Drifter>(options); }

FrameTimes LightNativeFrames(const FrameRunOptions& options) {
  return RunNative<NativeDrifter>(options, [](NativeDrifter& d, float dt) {
    const Vector3 v = d.velocity;
    d.velocity = glm::normalize(Vector3{v.x * kTurnCos - v.z * kTurnSin, 0, v.x * kTurnSin + v.z * kTurnCos});
    d.position += d.velocity * dt;
    ++d.ticks;
  });
}

}  // namespace bench
