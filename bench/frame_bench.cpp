// The frame itself: many objects, each with a component that updates every frame and a routine
// that resumes every frame.
#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "bench/bench_runs.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace bench {
namespace {

using namespace engine;

struct Spinner : Component {
  int ticks = 0;
  void Start() override { StartCoroutine(Tick()); }
  void Update() override { transform().Rotate({0, 90 * Time::deltaTime, 0}); }
  Routine Tick() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
};

}  // namespace

FrameTimes Frames(const FrameRunOptions& options) {
  Engine engine(EngineOptions{});
  for (int i = 0; i < options.objects; ++i) GameObject::Create("Spinner" + std::to_string(i))->AddComponent<Spinner>();
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);  // started and warm
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(options.frames));
  for (int i = 0; i < options.frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine.Step(1.0 / 60);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  FrameTimes t;
  t.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  t.medianMs = ms[ms.size() / 2];
  t.worstMs = ms.back();
  return t;
}

}  // namespace bench
