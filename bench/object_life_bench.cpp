// Destroying every child of one parent in one frame: the time per child should stay flat as the
// count grows (run: missiondrive-bench --benchmark_filter=DestroyChildren).
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace {

void BM_DestroyChildren(benchmark::State& state) {
  engine::Engine engine(engine::EngineOptions{});
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("Child", parent);
    engine.Step(1.0 / 60);
    state.ResumeTiming();
    for (const auto& child : parent->children()) engine::Destroy(child.get());
    engine.Step(1.0 / 60);
    state.PauseTiming();
    engine::Destroy(parent);
    engine.Step(1.0 / 60);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_DestroyChildren)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
