/*
 * Ties a run of the game to the recording of its session. CheckRecordFile tries the target's
 * folder before play, ReplayCommand builds the command line that repeats the run, and RunStarter
 * wraps StartRun so that each engine it makes gets the recorder and the outcome checks.
 */
#include "app/record_run.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "app/outcome_notes.hpp"
#include "engine/script/session_recorder.hpp"
#include "engine/script/session_recording.hpp"

namespace app {
namespace {

std::string Arg(const std::filesystem::path& path) { return engine::script::SessionRecording::Word(path.string()); }

}  // namespace

std::optional<std::string> CheckRecordFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return "it is a directory";
  std::filesystem::path temp = file;
  // += adds to the name itself: `run.txt` gives `run.txt.tmp` in the same folder, where /= would
  // give a path below it.
  temp += ".tmp";
  // Made and removed again: the file itself is replaced only when the session is over.
  const bool existed = std::filesystem::exists(temp, ec);
  // Opened without O_TRUNC, so a temporary file already there keeps its contents; `existed` keeps
  // it from being removed below.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::string(std::strerror(errno));
  ::close(fd);
  if (!existed) ::unlink(temp.c_str());
  return std::nullopt;
}

std::string ReplayCommand(const RunConfig& config, const std::filesystem::path& file) {
  std::string line = "missiondrive --headless --data-dir /tmp/md-replay --fresh-data";
  // 60 and 1 are the defaults of RunConfig and must change along with them, or the replay would
  // run at another rate or seed.
  if (config.fps != 60) line += " --fps " + std::to_string(config.fps);
  if (config.seed != 1) line += " --seed " + std::to_string(config.seed);
  if (!config.adsFile.empty()) line += " --ads " + Arg(config.adsFile);
  if (!config.buildSettingsFile.empty()) line += " --build-settings " + Arg(config.buildSettingsFile);
  if (!config.levelsDir.empty()) line += " --levels " + Arg(config.levelsDir);
  return line + " --script " + Arg(file);
}

// The callable copies `config` but only points to `recording`, which must outlive every run
// started through it.
engine::script::StartRun RunStarter(const RunConfig& config, engine::script::SessionRecording* recording) {
  return [config, recording](const std::filesystem::path& levels) {
    RunConfig run = config;
    run.scriptLevelsDir = levels;
    // The replay needs them too, wherever it is written.
    if (recording && !levels.empty())
      recording->UseLevels(std::filesystem::absolute(levels).lexically_normal().string());
    auto engine = StartRun(run);
    if (recording) {
      engine::script::SessionRecorder::Install(*engine, *recording);
      OutcomeNotes::Install(*engine);
    }
    return engine;
  };
}

}  // namespace app
