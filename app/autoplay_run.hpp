#pragma once
// `missiondrive --autoplay LEVEL|all`: the game plays its own levels with the autoplay bot,
// headless (one line per level, a table for `all`; exit 0 when every level was completed, 1 when
// one was not, 2 for a level the build lacks) or in the window for a person to watch.
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/run_setup.hpp"

namespace engine {
class Engine;
}

namespace app {

// The scenes `which` stands for: "all" is levels 1 to 10 that the build has, then the stunt park;
// otherwise the one level of that name. Empty when the build has no such level.
std::vector<std::string> AutoplayLevels(const engine::Engine& engine, const std::string& which);

struct AutoplayOptions {
  bool asPerson = false;  // the person bot instead of the exact one
  // Several runs, one per seed from `seeds.first` to `seeds.second`, each on fresh data in a
  // temporary folder of its own, summed up in one table; {0, 0}: one run on the run's seed.
  std::pair<std::uint64_t, std::uint64_t> seeds{0, 0};
};

// Adds the bot to a run that has just started; it reports to `out`.
void AddAutoplayBot(engine::Engine& engine, const std::vector<std::string>& levels, const AutoplayOptions& options,
                    std::uint64_t seed, std::ostream& out);

int RunAutoplayHeadless(const std::string& which, const RunConfig& config, const AutoplayOptions& options,
                        std::ostream& out, std::ostream& err);

}  // namespace app
