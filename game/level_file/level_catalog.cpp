#include "game/level_file/level_catalog.hpp"

#include <iostream>
#include <map>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/printable.hpp"
#include "engine/services/text_file.hpp"
#include "game/level_file/embedded_levels.hpp"
#include "game/level_file/level_builder.hpp"
#include "game/state/session_values.hpp"

namespace game::level_file {

namespace fs = std::filesystem;

namespace {

// Where a file of the list is read from: the built-in text, or a file of the folder.
struct Source {
  std::string_view builtIn;
  fs::path path;
};

std::optional<std::string> ReadSource(const Source& source, std::string& error) {
  if (source.path.empty()) return std::string(source.builtIn);
  // A regular file only: a pipe could keep the check waiting, a device never end.
  return engine::files::ReadRegularFile(source.path, kMaxLevelFileBytes, error);
}

ReadOutcome Read(const std::string& file, const Source& source) {
  std::string error;
  const auto text = ReadSource(source, error);
  if (!text) return {nullptr, engine::EscapeControls(file + ": cannot be read (" + error + ")")};
  ReadOutcome outcome = ReadLevel(file, *text);
  outcome.error = engine::EscapeControls(outcome.error);
  return outcome;
}

// The entries of `dir` that look like level files (*.json), by file name, over the built-in ones.
// Only names are kept; false when the folder cannot be used at all.
bool AddFolder(const fs::path& dir, std::map<std::string, Source>& sources, LevelCatalog& catalog) {
  std::error_code code;
  fs::directory_iterator it(dir, code), end;
  std::map<std::string, Source> found;
  for (; !code && it != end; it.increment(code)) {
    const fs::path path = it->path();
    if (path.extension() != ".json") continue;
    if (found.size() == kMaxFolderLevelFiles) {
      catalog.errors.push_back(
          engine::EscapeControls(dir.string() + ": holds more than " + std::to_string(kMaxFolderLevelFiles) +
                                 " level files (*.json), more than a folder may hold; none of them is read"));
      return false;
    }
    found[path.filename().string()] = Source{{}, path};
  }
  if (code) {
    catalog.errors.push_back(
        engine::EscapeControls(dir.string() + ": cannot be read as a folder of level files (" + code.message() + ")"));
    return false;
  }
  for (auto& [name, source] : found) sources[name] = std::move(source);
  return true;
}

}  // namespace

LevelCatalog LoadLevels(const std::vector<fs::path>& dirs) {
  LevelCatalog catalog;
  std::map<std::string, Source> sources;
  for (const auto& level : EmbeddedLevels()) sources[std::string(level.file)] = Source{level.text, {}};
  for (const fs::path& dir : dirs)
    if (!dir.empty()) AddFolder(dir, sources, catalog);
  // One file at a time, and nothing of its plan kept: any number of large files fit in memory.
  for (const auto& [file, source] : sources) {
    ++catalog.filesRead;
    const ReadOutcome outcome = Read(file, source);
    if (!outcome.plan) {
      catalog.errors.push_back(outcome.error);
      continue;
    }
    catalog.levels.push_back({file, outcome.plan->scene, outcome.plan->buildIndex, source.builtIn, source.path});
  }
  return catalog;
}

ReadOutcome ReadEntry(const LevelEntry& entry) { return Read(entry.file, Source{entry.builtIn, entry.path}); }

void RegisterLevels(engine::Engine& engine, const LevelCatalog& catalog) {
  auto refuse = [](const std::string& line) {
    engine::Debug::LogWarning("Level left out: " + line);
    std::cerr << "missiondrive: level left out: " << line << std::endl;
  };
  for (const auto& error : catalog.errors) refuse(error);
  for (const auto& entry : catalog.levels) {
    if (engine.HasScene(entry.scene)) {
      refuse(entry.file + ": a scene named \"" + entry.scene + "\" exists already");
      continue;
    }
    if (entry.buildIndex >= 0 && !engine.SceneNameAt(entry.buildIndex).empty()) {
      refuse(entry.file + ": build index " + std::to_string(entry.buildIndex) + " belongs to the scene \"" +
             engine.SceneNameAt(entry.buildIndex) + "\"");
      continue;
    }
    engine.RegisterScene(
        entry.scene,
        [entry, refuse](engine::Scene&) {
          // Read again as the level starts: only the level being played is ever held in memory.
          const ReadOutcome outcome = ReadEntry(entry);
          if (outcome.plan) {
            BuildLevel(*outcome.plan);
            return;
          }
          refuse(outcome.error);
          // Back to the menu's main panel, as the level's own way back to the menu goes.
          session::mmController.DirectLS = true;
          engine::SceneManager::LoadScene(0);
        },
        entry.buildIndex);
  }
}

}  // namespace game::level_file
