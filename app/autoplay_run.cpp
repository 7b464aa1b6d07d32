#include "app/autoplay_run.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/headless_loop.hpp"
#include "game/autoplay/autoplay_bot.hpp"
#include "game/scenes/stunt_scene.hpp"

namespace app {

namespace {

void PrintTable(const std::vector<game::autoplay::LevelResult>& results, std::ostream& out) {
  out << "level    clock   left     left %  coins  outcome\n";
  for (const auto& r : results) {
    char row[128];
    // A clock of 0 prints 0 % instead of dividing by zero; 30 s left of a 120 s clock prints 25 %.
    std::snprintf(row, sizeof row, "%-8s %4.0f s  %5.1f s  %5.0f %%  %5d  %s\n", r.scene.c_str(), r.clock, r.left,
                  r.clock > 0 ? 100 * r.left / r.clock : 0.0f, r.coins,
                  r.complete ? "complete" : ("failed (" + r.reason + ")").c_str());
    out << row;
  }
}

}  // namespace

std::vector<std::string> AutoplayLevels(const engine::Engine& engine, const std::string& which) {
  std::vector<std::string> levels;
  if (which == "all") {
    for (int level = 1; level <= 10; ++level)
      if (engine.HasScene(std::to_string(level))) levels.push_back(std::to_string(level));
    if (engine.HasScene(game::kStuntSceneName)) levels.push_back(game::kStuntSceneName);
  } else if (engine.HasScene(which) && engine.SceneNameAt(0) != which) {
    // The scene at index 0 is not accepted as a level, so asking for it by name gives an empty
    // list.
    levels.push_back(which);
  }
  return levels;
}

void AddAutoplayBot(engine::Engine&, const std::vector<std::string>& levels, const AutoplayOptions& options,
                    std::uint64_t seed, std::ostream& out) {
  auto* bot = engine::GameObject::Create("AutoplayBot")->AddComponent<game::AutoplayBot>();
  bot->levels = levels;
  bot->asPerson = options.asPerson;
  bot->Seed(seed);
  bot->onResult = [&out](const game::autoplay::LevelResult& result) { out << result.Line() << std::endl; };
}

namespace {

// One run of the bot over the levels `which` stands for (none: `levels` stays empty); its results.
std::vector<game::autoplay::LevelResult> PlayOnce(const RunConfig& config, const std::string& which,
                                                  std::vector<std::string>& levels, const AutoplayOptions& options,
                                                  std::ostream& out) {
  auto engine = StartRun(config);
  levels = AutoplayLevels(*engine, which);
  if (levels.empty()) {
    engine->Shutdown();
    return {};
  }
  engine->LoadSceneNow(engine->SceneNameAt(0));
  AddAutoplayBot(*engine, levels, options, config.seed, out);
  auto* bot = engine::FindObjectOfType<game::AutoplayBot>();
  engine::HeadlessLoop loop(*engine, config.fps);
  // A level lasts at most its clock and the bot's own limit; this bound only stops a bot that hangs.
  const std::int64_t limit = static_cast<std::int64_t>(levels.size()) * 3600 * config.fps;
  while (!bot->done() && loop.framesRun() < limit) loop.Frame();
  auto results = bot->results();
  engine->Shutdown();
  return results;
}

// A folder of the seeds' data directories, made afresh under the system's temporary folder
// (mkdtemp: no other program's folder is ever taken for it) and removed with everything in it at
// the end; empty when none could be made.
class SeedFolders {
 public:
  SeedFolders() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "missiondrive-seeds-XXXXXX").string();
    if (!ec && ::mkdtemp(pattern.data())) root_ = pattern;
  }
  ~SeedFolders() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  SeedFolders(const SeedFolders&) = delete;
  SeedFolders& operator=(const SeedFolders&) = delete;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Per level over the seeds: the clock, the least, the middle and the most left, and the seeds lost.
void PrintSeedTable(const std::vector<std::string>& levels,
                    const std::vector<std::vector<game::autoplay::LevelResult>>& runs,
                    std::pair<std::uint64_t, std::uint64_t> seeds, std::ostream& out) {
  out << "level    clock   min      median   max      median %  lost\n";
  for (const auto& level : levels) {
    std::vector<float> left;
    std::string lost;
    float clock = 0;
    for (std::size_t run = 0; run < runs.size(); ++run) {
      const auto* result = [&]() -> const game::autoplay::LevelResult* {
        for (const auto& r : runs[run])
          if (r.scene == level) return &r;
        return nullptr;
      }();
      const bool complete = result && result->complete;
      if (result) clock = result->clock;
      left.push_back(complete ? result->left : 0.0f);
      if (complete) continue;
      if (!lost.empty()) lost += ' ';
      lost += std::to_string(seeds.first + run);
      lost += result ? " (" + result->reason + ")" : std::string(" (not played)");
    }
    std::sort(left.begin(), left.end());
    const std::size_t n = left.size();
    const float median = n % 2 ? left[n / 2] : (left[n / 2 - 1] + left[n / 2]) / 2;
    char row[160];
    std::snprintf(row, sizeof row, "%-8s %4.0f s  %5.1f s  %5.1f s  %5.1f s  %6.0f %%   ", level.c_str(), clock,
                  left.front(), median, left.back(), clock > 0 ? 100 * median / clock : 0.0f);
    out << row << (lost.empty() ? "-" : lost) << "\n";
  }
}

}  // namespace

int RunAutoplayHeadless(const std::string& which, const RunConfig& config, const AutoplayOptions& options,
                        std::ostream& out, std::ostream& err) {
  std::vector<std::string> levels;
  const auto noLevel = [&] {
    err << "missiondrive: no level \"" << which << "\" to play (a level's name, or all)" << std::endl;
    return 2;
  };
  bool allComplete = true;
  auto tally = [&](const std::vector<game::autoplay::LevelResult>& results) {
    allComplete = allComplete && results.size() == levels.size();
    for (const auto& result : results) allComplete = allComplete && result.complete;
  };
  if (options.seeds.first == 0 && options.seeds.second == 0) {
    const auto results = PlayOnce(config, which, levels, options, out);
    if (levels.empty()) return noLevel();
    if (which == "all") PrintTable(results, out);
    tally(results);
    return allComplete ? 0 : 1;
  }
  // Each seed plays on fresh data of its own, in a folder made for this run alone (never in the
  // data directory, whose --fresh-data removes only files the game writes) and removed after it.
  const SeedFolders folders;
  if (folders.root().empty()) {
    err << "missiondrive: no temporary folder for the seeds' runs" << std::endl;
    return 2;
  }
  std::vector<std::vector<game::autoplay::LevelResult>> runs;
  for (std::uint64_t seed = options.seeds.first;; ++seed) {
    RunConfig one = config;
    one.seed = seed;
    one.dataDir = folders.root() / ("seed-" + std::to_string(seed));
    out << "seed " << seed << std::endl;
    runs.push_back(PlayOnce(one, which, levels, options, out));
    if (levels.empty()) return noLevel();
    tally(runs.back());
    if (seed == options.seeds.second) break;
  }
  PrintSeedTable(levels, runs, options.seeds, out);
  return allComplete ? 0 : 1;
}

}  // namespace app
