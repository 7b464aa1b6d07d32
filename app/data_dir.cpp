/*
 * Finds the default data directory from the environment and readies a directory for a run.
 * PrepareDataDir checks, creates, locks and only then deletes, and hands the lock to the caller
 * inside its result. Both the refusal and the deletion go by the names in IsGameDataFile, so a new
 * kind of file the game writes there must be added to it, or --fresh-data will refuse the game's
 * own directory.
 */
#include "app/data_dir.hpp"

#include <cstdlib>
#include <system_error>

#include "engine/core/printable.hpp"
#include "engine/services/key_bindings.hpp"

namespace app {

using engine::EscapeControls;
using engine::KeyBindings;

namespace fs = std::filesystem;

namespace {

// Unset, empty and relative values all count as not given, so DefaultDataDir moves on to its next
// choice.
std::optional<fs::path> FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !*value) return std::nullopt;
  fs::path path(value);
  if (!path.is_absolute()) return std::nullopt;  // the XDG rules ignore relative paths
  return path;
}

bool AllDigits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// The first entry that is not the game's own, or "" when there is none.
std::string StrangerIn(const fs::path& dir, std::error_code& ec) {
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsGameDataFile(name)) return name;
  }
  return "";
}

// The message can hold a path or file name with a newline in it; escaping it here keeps every
// refusal to one line.
PreparedDataDir Refuse(int code, std::string error) {
  PreparedDataDir result;
  result.exitCode = code;
  result.error = EscapeControls(error);
  return result;
}

}  // namespace

std::optional<fs::path> DefaultDataDir() {
  if (auto xdg = FromEnvironment("XDG_DATA_HOME")) return *xdg / "missiondrive";
  if (auto home = FromEnvironment("HOME")) return *home / ".local" / "share" / "missiondrive";
  return std::nullopt;
}

bool IsGameDataFile(const std::string& name) {
  static const std::string kAside = "settings.json.unreadable-";
  if (name == "settings.json" || name == "settings.json.tmp" || name == "analytics.jsonl" ||
      name == "analytics.jsonl.1" || name == DataDirLock::kFileName || name == KeyBindings::kFileName ||
      name == std::string(KeyBindings::kFileName) + ".new")
    return true;
  const std::string seedRun = kSeedRunPrefix;
  // rfind from position 0 is a test for the prefix. "seed-12" is the game's, while "seed-" and
  // "seed-1a" are not, as AllDigits refuses an empty or mixed rest.
  if (name.rfind(seedRun, 0) == 0) return AllDigits(name.substr(seedRun.size()));
  return name.rfind(kAside, 0) == 0 && AllDigits(name.substr(kAside.size()));
}

PreparedDataDir PrepareDataDir(const fs::path& dir, bool fresh) {
  std::error_code ec;
  if (fresh && fs::exists(dir, ec)) {
    if (!fs::is_directory(dir, ec)) return Refuse(2, dir.string() + " is not a directory");
    // Looked for before anything is created or locked, so a refused directory is left as it was.
    const std::string stranger = StrangerIn(dir, ec);
    // Must come before the test of `stranger`: StrangerIn also returns "" when the directory
    // cannot be read.
    if (ec) return Refuse(2, "cannot read " + dir.string() + ": " + ec.message());
    if (!stranger.empty())
      return Refuse(2, "refusing to empty " + dir.string() + " for --fresh-data: it holds " + stranger +
                           ", which is not the game's; give the game a directory of its own");
  }
  fs::create_directories(dir, ec);
  if (ec) return Refuse(2, "cannot create the data directory " + dir.string() + ": " + ec.message());
  if (!fs::is_directory(dir, ec)) return Refuse(2, dir.string() + " is not a directory");

  PreparedDataDir result;
  std::string why;
  // Unavailable (a read-only directory): no copy can write there, so none can tear the store.
  if (result.lock.Acquire(dir, why) == DataDirLock::Result::InUse)
    return Refuse(1, "the data directory " + dir.string() + " is in use by another copy of the game");
  if (fresh) {
    // The names are tested again because a file may have appeared since StrangerIn looked; one
    // that is not the game's is passed over, not deleted.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      const std::string name = entry.path().filename().string();
      // The lock file stays: removing it would let a third copy lock a new file beside ours.
      if (name == DataDirLock::kFileName || !IsGameDataFile(name)) continue;
      // remove_all and not remove, since a seed run's entry is a folder with files in it.
      fs::remove_all(entry.path(), ec);
      if (ec) return Refuse(2, "cannot empty " + dir.string() + ": " + ec.message());
    }
    // Catches a directory that could not be opened: the loop then runs zero times and leaves its
    // error in `ec`.
    if (ec) return Refuse(2, "cannot empty " + dir.string() + ": " + ec.message());
  }
  return result;
}

}  // namespace app
