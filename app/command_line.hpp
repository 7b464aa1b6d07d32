#pragma once
// The command line of `missiondrive`: its options, and reading them. Every mistake gives one
// printable line and the usage error's exit code.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace app {

inline constexpr int kUsageError = 2;

struct Options {
  bool headless = false;
  std::string dataDir;
  int fps = 60;
  std::uint64_t seed = 1;
  bool verbose = false;
  std::string script;
  std::string adsFile;
  std::string buildSettingsFile;
  std::string levelsDir;
  bool checkLevels = false;
  std::string checkLevelsDir;
  std::string autoplay;
  bool asPerson = false;
  std::string seeds;
  bool freshData = false;
  bool fullscreen = false;
  std::string window;
  std::string screenshot;
  double screenshotAfter = 0;
  std::string record;
};

// `--seeds`: "A-B" (A <= B) or "N"; false for anything else.
bool ParseSeedRange(const std::string& text, std::pair<std::uint64_t, std::uint64_t>& seeds);

// Reads the arguments into `options` (`window`: the build has the game window, whose options are
// offered too). Returns the exit code when the run ends here: 0 after --help or --version (written
// to `out`), kUsageError after a mistake (one line on `err`); nothing when the run goes on.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, bool window, Options& options, std::ostream& out,
                                    std::ostream& err);

}  // namespace app
