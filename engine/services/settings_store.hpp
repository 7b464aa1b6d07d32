#pragma once
// The settings store: integers under case-sensitive string keys, kept across program runs in
// <dataDir>/settings.json.
//
// - A missing key reads as the caller's default; defaults are never written back.
// - Changes are written at the end of the frame that made them and at program end. The write is
//   crash-safe: a temporary file in the same directory, flushed and synced, then renamed over the
//   old one, so a kill at any moment leaves either the old or the new contents.
// - A file that cannot be read (not JSON, truncated, not an object of 32-bit integers) is moved
//   aside as settings.json.unreadable-<n>, never overwritten; a warning goes to the debug log and
//   to standard error, and the run starts from defaults. A file above 16 MB counts as unreadable.
// - A save that fails is reported once (debug log and standard error) and retried at the next
//   change and at program end.
// - With an empty data directory the store lives in memory only.
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/engine_system.hpp"

namespace engine {

class Engine;

class SettingsStore : public EngineSystem {
 public:
  SettingsStore() = default;
  explicit SettingsStore(std::filesystem::path dataDir, bool verbose = false);

  // Loads <dataDir>/settings.json into the run; returns the installed store if there is one.
  static SettingsStore& Install(Engine& engine);

  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  // The boolean form: stored as 1 or 0; a present key reads true only when it holds exactly 1.
  static bool GetBool(const std::string& key, bool defaultValue);
  static void SetBool(const std::string& key, bool value);
  // Every key and its value.
  static std::map<std::string, int> Snapshot();

  // The file behind the store ("" in memory only), and whether the last write reached it.
  const std::filesystem::path& file() const { return file_; }
  bool saved() const { return !unsaved_; }

  void EndOfFrame() override;
  void Quit() override;

 private:
  void Load();
  void Save();

  std::map<std::string, int> values_;
  std::filesystem::path file_;
  bool verbose_ = false;
  bool changedThisFrame_ = false;  // a write is due at the end of this frame
  bool unsaved_ = false;           // memory holds changes the file does not
  bool saveWarned_ = false;        // the failing save has been reported
};

}  // namespace engine
