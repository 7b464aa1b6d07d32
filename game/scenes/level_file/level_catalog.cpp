/*
 * Gathers level texts, parses them into plans and registers a scene for each accepted plan.
 * LoadLevels collects the texts by file name and reads each into a plan or an error line.
 * RegisterLevels reports those errors and skips plans that clash with existing scenes, so a bad
 * file costs its own level and not the others.
 */
#include "game/scenes/level_file/level_catalog.hpp"

#include <iostream>
#include <map>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/printable.hpp"
#include "engine/services/text_file.hpp"
#include "game/scenes/level_file/embedded_levels.hpp"
#include "game/scenes/level_file/level_builder.hpp"
#include "game/scenes/level_file/level_reader.hpp"

namespace game::level_file {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

// The files of `dir` that a level could be (*.json), by file name.
void AddFolder(const fs::path& dir, std::map<std::string, std::string>& texts, LevelCatalog& catalog) {
  std::error_code code;
  fs::directory_iterator it(dir, code), end;
  if (code) {
    catalog.errors.push_back(dir.string() + ": cannot be read as a folder of level files (" + code.message() + ")");
    return;
  }
  for (; it != end; it.increment(code)) {
    if (code) break;
    const fs::path path = it->path();
    if (path.extension() != ".json" || !it->is_regular_file(code)) continue;
    std::string error;
    auto text = engine::files::ReadAll(path, kMaxFileBytes, error);
    const std::string name = path.filename().string();
    if (!text) {
      // Drops a text of the same name from an earlier source, so an unreadable replacement does
      // not quietly fall back to it.
      texts.erase(name);
      catalog.errors.push_back(engine::EscapeControls(name + ": cannot be read (" + error + ")"));
      continue;
    }
    texts[name] = std::move(*text);
  }
}

}  // namespace

LevelCatalog LoadLevels(const std::vector<fs::path>& dirs) {
  LevelCatalog catalog;
  std::map<std::string, std::string> texts;
  // Embedded texts go in first, so a folder's file of the same name replaces them, and a later
  // folder beats an earlier one.
  for (const auto& level : EmbeddedLevels()) texts[std::string(level.file)] = std::string(level.text);
  for (const fs::path& dir : dirs)
    if (!dir.empty()) AddFolder(dir, texts, catalog);
  for (const auto& [file, text] : texts) {
    ++catalog.filesRead;
    ReadOutcome outcome = ReadLevel(file, text);
    if (outcome.plan)
      catalog.levels.push_back(std::move(outcome.plan));
    else
      catalog.errors.push_back(engine::EscapeControls(outcome.error));
  }
  return catalog;
}

void RegisterLevels(engine::Engine& engine, const LevelCatalog& catalog) {
  auto refuse = [](const std::string& line) {
    engine::Debug::LogWarning("Level left out: " + line);
    std::cerr << "missiondrive: level left out: " << line << std::endl;
  };
  for (const auto& error : catalog.errors) refuse(error);
  for (const auto& plan : catalog.levels) {
    // Scenes registered earlier in this loop count too, so of two plans with one scene name the
    // first in the catalog stays.
    if (engine.HasScene(plan->scene)) {
      refuse(plan->file + ": a scene named \"" + plan->scene + "\" exists already");
      continue;
    }
    if (plan->buildIndex >= 0 && !engine.SceneNameAt(plan->buildIndex).empty()) {
      refuse(plan->file + ": build index " + std::to_string(plan->buildIndex) + " belongs to the scene \"" +
             engine.SceneNameAt(plan->buildIndex) + "\"");
      continue;
    }
    // Only registers; the level is built when the engine runs the callback, which holds its own
    // copy of the plan pointer.
    engine.RegisterScene(
        plan->scene, [plan](engine::Scene&) { BuildLevel(*plan); }, plan->buildIndex);
  }
}

}  // namespace game::level_file
