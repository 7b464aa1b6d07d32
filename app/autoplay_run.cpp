#include "app/autoplay_run.hpp"

#include <cstdio>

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
    levels.push_back(which);
  }
  return levels;
}

void AddAutoplayBot(engine::Engine&, const std::vector<std::string>& levels, std::ostream& out) {
  auto* bot = engine::GameObject::Create("AutoplayBot")->AddComponent<game::AutoplayBot>();
  bot->levels = levels;
  bot->onResult = [&out](const game::autoplay::LevelResult& result) { out << result.Line() << std::endl; };
}

int RunAutoplayHeadless(const std::string& which, const RunConfig& config, std::ostream& out, std::ostream& err) {
  auto engine = StartRun(config);
  const auto levels = AutoplayLevels(*engine, which);
  if (levels.empty()) {
    err << "missiondrive: no level \"" << which << "\" to play (a level's name, or all)" << std::endl;
    return 2;
  }
  engine->LoadSceneNow(engine->SceneNameAt(0));
  AddAutoplayBot(*engine, levels, out);
  auto* bot = engine::FindObjectOfType<game::AutoplayBot>();
  engine::HeadlessLoop loop(*engine, config.fps);
  // A level lasts at most its clock and the bot's own limit; this bound only stops a bot that hangs.
  const std::int64_t limit = static_cast<std::int64_t>(levels.size()) * 3600 * config.fps;
  while (!bot->done() && loop.framesRun() < limit) loop.Frame();
  if (which == "all") PrintTable(bot->results(), out);
  bool allComplete = bot->results().size() == levels.size();
  for (const auto& result : bot->results()) allComplete = allComplete && result.complete;
  engine->Shutdown();
  return allComplete ? 0 : 1;
}

}  // namespace app
