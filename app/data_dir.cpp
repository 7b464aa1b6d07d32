#include "app/data_dir.hpp"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !*value) return std::nullopt;
  fs::path path(value);
  if (!path.is_absolute()) return std::nullopt;  // the XDG rules ignore relative paths
  return path;
}

bool SameDirectory(const fs::path& a, const std::optional<fs::path>& b) {
  std::error_code ec;
  return b && fs::equivalent(a, *b, ec);
}

}  // namespace

std::optional<fs::path> DefaultDataDir() {
  if (auto xdg = FromEnvironment("XDG_DATA_HOME")) return *xdg / "missiondrive";
  if (auto home = FromEnvironment("HOME")) return *home / ".local" / "share" / "missiondrive";
  return std::nullopt;
}

std::string PrepareDataDir(const fs::path& dir, bool fresh) {
  std::error_code ec;
  if (fresh && fs::exists(dir, ec)) {
    const fs::path absolute = fs::weakly_canonical(fs::absolute(dir, ec), ec);
    if (absolute == absolute.root_path() || SameDirectory(dir, FromEnvironment("HOME")))
      return "refusing to empty " + dir.string() + " for --fresh-data; give the game a directory of its own";
    if (!fs::is_directory(dir, ec)) return dir.string() + " is not a directory";
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      fs::remove_all(entry.path(), ec);
      if (ec) return "cannot empty " + dir.string() + ": " + ec.message();
    }
    if (ec) return "cannot empty " + dir.string() + ": " + ec.message();
  }
  fs::create_directories(dir, ec);
  if (ec) return "cannot create the data directory " + dir.string() + ": " + ec.message();
  if (!fs::is_directory(dir, ec)) return dir.string() + " is not a directory";
  return "";
}

}  // namespace engine
