// Writing the settings store's text for tables of growing size: the time per key should stay
// flat (run: missiondrive-bench --benchmark_filter=StoreWrite).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "engine/services/settings_format.hpp"

namespace {

void BM_StoreWrite(benchmark::State& state) {
  std::map<std::string, int> values;
  for (int i = 0; i < state.range(0); ++i) values["Key" + std::to_string(i)] = i;
  for (auto _ : state) benchmark::DoNotOptimize(engine::settings_format::Write(values));
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_StoreWrite)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
