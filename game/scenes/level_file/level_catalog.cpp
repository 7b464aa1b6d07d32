#include "game/scenes/level_file/level_catalog.hpp"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "game/scenes/level_file/embedded_levels.hpp"
#include "game/scenes/level_file/level_builder.hpp"
#include "game/scenes/level_file/level_reader.hpp"

namespace game::level_file {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// Control characters from a file would reach the terminal raw.
std::string Printable(const std::string& line) {
  std::string out;
  for (unsigned char c : line) {
    if (c < 0x20 || c == 0x7f) {
      static const char* const digits = "0123456789abcdef";
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The text of `path`, or "" with `error` set.
std::string ReadText(const fs::path& path, std::string& error) {
  std::error_code code;
  const auto size = fs::file_size(path, code);
  if (code) {
    error = "cannot be read (" + code.message() + ")";
    return "";
  }
  if (size > kMaxFileBytes) {
    error = "is larger than 1 MB";
    return "";
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) error = "cannot be read";
  return text.str();
}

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
    std::string text = ReadText(path, error);
    const std::string name = path.filename().string();
    if (!error.empty()) {
      texts.erase(name);
      catalog.errors.push_back(name + ": " + error);
      continue;
    }
    texts[name] = std::move(text);
  }
}

}  // namespace

LevelCatalog LoadLevels(const fs::path& dir) {
  LevelCatalog catalog;
  std::map<std::string, std::string> texts;
  for (const auto& level : EmbeddedLevels()) texts[std::string(level.file)] = std::string(level.text);
  if (!dir.empty()) AddFolder(dir, texts, catalog);
  for (const auto& [file, text] : texts) {
    ++catalog.filesRead;
    ReadOutcome outcome = ReadLevel(file, text);
    if (outcome.plan)
      catalog.levels.push_back(std::move(outcome.plan));
    else
      catalog.errors.push_back(Printable(outcome.error));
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
    if (engine.HasScene(plan->scene)) {
      refuse(plan->file + ": a scene named \"" + plan->scene + "\" exists already");
      continue;
    }
    if (plan->buildIndex >= 0 && !engine.SceneNameAt(plan->buildIndex).empty()) {
      refuse(plan->file + ": build index " + std::to_string(plan->buildIndex) + " belongs to the scene \"" +
             engine.SceneNameAt(plan->buildIndex) + "\"");
      continue;
    }
    engine.RegisterScene(plan->scene, [plan](engine::Scene&) { BuildLevel(*plan); }, plan->buildIndex);
  }
}

}  // namespace game::level_file
