// Fuzz target: a level file on the whole way the game takes it: read and checked as the catalog
// reads a file, then, when it is sound, its scene built in a run of the game and played for a few
// frames. A refused file says why in one printable line that names the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/run_setup.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "game/level_file/level_builder.hpp"
#include "game/level_file/level_catalog.hpp"

namespace {

using game::level_file::LevelPlan;

std::shared_ptr<const LevelPlan> current;

// One run of the game for every input: its start costs far more than a level's scene.
engine::Engine& Run() {
  static std::unique_ptr<engine::Engine> run = [] {
    app::RunConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / ("md-fuzz-level-" + std::to_string(getpid()));
    auto engine = app::StartRun(config);
    engine->RegisterScene("FuzzedLevel", [](engine::Scene&) { game::level_file::BuildLevel(*current); });
    return engine;
  }();
  return *run;
}

bool Printable(const std::string& line) {
  for (char ch : line)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > game::level_file::kMaxLevelFileBytes) return 0;  // refused unread
  engine::Engine& run = Run();
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::level_file::LevelEntry entry;
  entry.file = "7.json";
  entry.builtIn = text;
  const auto outcome = game::level_file::ReadEntry(entry);
  if (!outcome.plan) {
    if (outcome.error.rfind("7.json: ", 0) != 0 || !Printable(outcome.error)) std::abort();
    return 0;
  }
  current = outcome.plan;
  if (!run.LoadSceneNow("FuzzedLevel")) std::abort();
  for (int frame = 0; frame < 3; ++frame) run.Step(1.0 / 60);
  engine::Debug::Clear();  // the log of a long fuzzing run would only grow
  return 0;
}
