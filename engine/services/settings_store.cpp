/*
 * Reads the settings into a map when the store is built, serves them from memory through static
 * calls on the current run's store, and writes the whole map back after a change. SetInt just
 * raises two flags: EndOfFrame saves when that frame changed something, and Quit saves whatever is
 * still unsaved.
 */
#include "engine/services/settings_store.hpp"

#include <cstdio>
#include <system_error>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/services/atomic_file.hpp"
#include "engine/services/service_access.hpp"
#include "engine/services/settings_format.hpp"
#include "engine/services/text_file.hpp"

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 16u << 20;  // far beyond any real table; guards memory

SettingsStore& Store() { return detail::CurrentSystem<SettingsStore>(); }

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path dataDir, bool verbose) : verbose_(verbose) {
  // Leaves file_ empty, which Save takes to mean memory only.
  if (dataDir.empty()) return;
  file_ = std::move(dataDir) / "settings.json";
  Load();
}

SettingsStore& SettingsStore::Install(Engine& engine) {
  if (auto* existing = engine.GetSystem<SettingsStore>()) return *existing;
  return *engine.AddSystem<SettingsStore>(engine.options().dataDir, engine.options().verbose);
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
  const auto& values = Store().values_;
  const auto it = values.find(key);
  return it == values.end() ? defaultValue : it->second;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  SettingsStore& store = Store();
  const auto [it, inserted] = store.values_.try_emplace(key, value);
  // Setting an equal value causes no write. A new key does, even with 0, because HasKey now
  // answers differently.
  if (!inserted && it->second == value) return;
  it->second = value;
  store.changedThisFrame_ = store.unsaved_ = true;
}

bool SettingsStore::HasKey(const std::string& key) { return Store().values_.contains(key); }

bool SettingsStore::GetBool(const std::string& key, bool defaultValue) {
  if (!HasKey(key)) return defaultValue;
  return GetInt(key) == 1;
}

void SettingsStore::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

std::map<std::string, int> SettingsStore::Snapshot() { return Store().values_; }

void SettingsStore::EndOfFrame() {
  if (!changedThisFrame_) return;
  // Cleared whether or not the save works, so a failing disk is not tried again every frame;
  // unsaved_ stays set for Quit.
  changedThisFrame_ = false;
  Save();
}

void SettingsStore::Quit() {
  changedThisFrame_ = false;
  if (unsaved_) Save();
}

void SettingsStore::Load() {
  std::error_code ec;
  std::filesystem::path leftover = file_;
  leftover += ".tmp";
  std::filesystem::remove(leftover, ec);  // a save that was cut short; the file itself is whole
  // symlink_status does not follow links, so a dangling link counts as present and goes on to be
  // moved aside, instead of passing for a fresh install.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return;  // a fresh install
  // This text stands when the path is a folder or a dangling link; otherwise a failed read or
  // parse replaces it.
  std::string error = "not a regular file";
  std::optional<std::string> text;
  if (std::filesystem::is_regular_file(file_, ec)) text = files::ReadAll(file_, kMaxFileBytes, error);
  if (text) {
    auto parsed = settings_format::Parse(*text);
    if (auto* values = std::get_if<std::map<std::string, int>>(&parsed)) {
      values_ = std::move(*values);
      return;
    }
    error = std::get<std::string>(parsed);
  }
  std::string line = "The settings file " + file_.string() + " cannot be read (" + error + "); ";
  if (const auto aside = files::MoveAside(file_, ".unreadable-")) {
    line += "it is kept as " + aside->string() + " and the game starts from defaults";
  } else {
    // Saving over it would destroy what may still be recovered by hand.
    line += "it could not be moved aside, so this run keeps its settings in memory only";
    // From here on Save finds no path and leaves the file on disk untouched.
    file_.clear();
  }
  Debug::LogWarning(line);
  if (!verbose_) std::fprintf(stderr, "Warning: %s\n", line.c_str());
}

void SettingsStore::Save() {
  if (file_.empty()) {
    // With no file there is nothing to catch up with, so saved() reads true.
    unsaved_ = false;
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  const auto error = files::WriteAtomically(file_, settings_format::Write(values_));
  if (!error) {
    unsaved_ = saveWarned_ = false;
    return;
  }
  // Kept unsaved: the next change or the program end tries again, without repeating the warning
  // until a save has worked again.
  if (saveWarned_) return;
  saveWarned_ = true;
  const std::string line = "The settings could not be saved (" + *error + ")";
  Debug::LogWarning(line);
  if (!verbose_) std::fprintf(stderr, "Warning: %s\n", line.c_str());
}

}  // namespace engine
