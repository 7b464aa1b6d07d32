// The missiondrive executable: parses the command line, prepares the data directory and runs the
// game on the chosen front end.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay_run.hpp"
#include "app/check_levels.hpp"
#include "app/command_line.hpp"
#include "app/data_dir.hpp"
#include "app/log_file.hpp"
#include "app/record_run.hpp"
#include "app/run_setup.hpp"
#include "app/window_size.hpp"
#include "engine/core/printable.hpp"
#include "engine/script/script_runner.hpp"
#include "engine/script/session_recording.hpp"
#include "game/ads/build_settings.hpp"
#ifdef MD_HAS_DESKTOP
#include "engine/backends/desktop/run_window.hpp"
#endif

namespace {

using app::kUsageError;
using app::Options;

// Autoplay is tested first, so it wins when a script is named as well, and its branch makes no use
// of `recording`: main refuses --record together with --autoplay. The result is the process's exit
// code, which main may still raise when a recording cannot be written.
int RunHeadless(const Options& o, const app::RunConfig& config, engine::script::SessionRecording* recording) {
  if (!o.autoplay.empty()) {
    app::AutoplayOptions options;
    options.asPerson = o.asPerson;
    if (!o.seeds.empty()) app::ParseSeedRange(o.seeds, options.seeds);
    return app::RunAutoplayHeadless(o.autoplay, config, options, std::cout, std::cerr);
  }
  if (o.script.empty()) {
    std::cerr << "missiondrive: a headless run needs a scenario: --script FILE (see --help)" << std::endl;
    return kUsageError;
  }
  // A settings file the game cannot read at all would run the scenario without ads or links.
  if (std::vector<std::string> problems;
      !o.buildSettingsFile.empty() && game::ReadBuildSettings(o.buildSettingsFile, problems).rejected) {
    // front() needs at least one entry, so ReadBuildSettings must give a reason whenever it
    // reports `rejected`.
    std::cerr << "missiondrive: " << problems.front() << std::endl;
    return kUsageError;
  }
  engine::script::RunnerOptions runner;
  runner.fps = o.fps;
  runner.verbose = o.verbose;
  // The runner gets a callable rather than an engine, because a scenario's `restart` needs a fresh
  // Engine each time; every one of them is recorded into the same `recording`.
  runner.startRun = app::RunStarter(config, recording);
  return engine::script::RunScriptFile(o.script, runner, std::cout, std::cerr);
}

#ifdef MD_HAS_DESKTOP
int RunWindowed(const Options& o, const app::RunConfig& config, engine::script::SessionRecording* recording) {
  // Declared first so that it is destroyed last: the log file stays open until RunWindow has
  // returned, on both paths below. Headless runs open none.
  const app::WindowLog log(stderr);
  engine::desktop::DesktopOptions window;
  window.fullscreen = o.fullscreen;
  std::string sizeError;
  // Without a parsed size the width and height keep the defaults of DesktopOptions.
  if (const auto size = app::ParseWindowSize(o.window, sizeError)) {
    window.width = size->width;
    window.height = size->height;
  }
  window.screenshot = o.screenshot;
  window.screenshotAfter = o.screenshotAfter;
  window.script = o.script;
  window.fps = o.fps;
  window.verbose = o.verbose;
  if (recording) {
    // The replay's clock: each frame 1/fps, and no pause behind the person's back.
    window.fixedStep = true;
    window.suspendOnFocusLoss = false;
  }
  if (!o.autoplay.empty()) {
    // The attract mode: the bot plays in the window for a person to watch.
    return engine::desktop::RunWindow(
        window,
        [config, which = o.autoplay, asPerson = o.asPerson](const std::filesystem::path&) {
          // The folder argument is left unnamed, so a scenario's own levels never reach an
          // autoplay run. StartRun is called directly instead of through RunStarter because there
          // is nothing to record here.
          auto engine = app::StartRun(config);
          // The levels are looked up in the engine just built, so this has to follow StartRun.
          const auto levels = app::AutoplayLevels(*engine, which);
          app::AutoplayOptions options;
          options.asPerson = asPerson;
          // With no level to play the engine is still returned, and the window opens without a
          // bot.
          if (!levels.empty()) app::AddAutoplayBot(*engine, levels, options, config.seed, std::cout);
          return engine;
        },
        std::cout, std::cerr);
  }
  return engine::desktop::RunWindow(window, app::RunStarter(config, recording), std::cout, std::cerr);
}
#endif

}  // namespace

// Everything that can refuse the command line runs before PrepareDataDir, so a rejected --record
// or a missing front end leaves the data directory untouched, even with --fresh-data.
int main(int argc, char** argv) {
#ifdef MD_HAS_DESKTOP
  constexpr bool kWindow = true;
#else
  constexpr bool kWindow = false;
#endif
  Options o;
  // Having a code at all ends the program, not its value: a 0 stops here too.
  if (const auto code = app::ParseCommandLine(argc, argv, kWindow, o, std::cout, std::cerr)) return *code;

  if (o.checkLevels) return app::CheckLevels(o.checkLevelsDir, std::cout, std::cerr);
  if (!o.record.empty()) {
    // The bot clicks inside its frames, where the recorder does not look.
    if (!o.autoplay.empty()) {
      std::cerr << "missiondrive: --record records a person's session, not --autoplay" << std::endl;
      return kUsageError;
    }
    // Tried before play starts, because the recording is written only after the run, when a bad
    // path would cost the whole session.
    if (auto error = app::CheckRecordFile(o.record)) {
      std::cerr << "missiondrive: cannot record to " << engine::EscapeControls(o.record) << ": " << *error << std::endl;
      return kUsageError;
    }
  }

#ifndef MD_HAS_DESKTOP
  // RunWindowed is not compiled without the desktop front end; past this check the run is
  // headless, so the call below needs no choice.
  if (!o.headless) {
    std::cerr << "missiondrive: the game window is not available in this build; run with --headless" << std::endl;
    return kUsageError;
  }
#endif

  app::RunConfig config;
  if (o.dataDir.empty()) {
    auto dir = app::DefaultDataDir();
    if (!dir) {
      std::cerr << "missiondrive: no home for the game's data (set HOME or XDG_DATA_HOME, or give --data-dir)"
                << std::endl;
      return kUsageError;
    }
    config.dataDir = *dir;
  } else {
    config.dataDir = o.dataDir;
  }
  // Held until main returns: one copy of the game per data directory.
  const app::PreparedDataDir prepared = app::PrepareDataDir(config.dataDir, o.freshData);
  // The exit code is passed on as it came, so callers can tell the reasons of PrepareDataDir
  // apart.
  if (prepared.exitCode != 0) {
    std::cerr << "missiondrive: " << prepared.error << std::endl;
    return prepared.exitCode;
  }
  config.adsFile = o.adsFile;
  config.buildSettingsFile = o.buildSettingsFile;
  config.levelsDir = o.levelsDir;
  config.fps = o.fps;
  config.seed = o.seed;
  config.verbose = o.verbose;
  std::optional<engine::script::SessionRecording> recording;
  // ReplayCommand reads `config`, so this must come after its fields are filled in. The recording
  // and the run take the same o.fps; at 30, the replay line carries --fps 30 as well.
  if (!o.record.empty()) recording.emplace(o.fps, app::ReplayCommand(config, o.record));
  // Null means the run is not recorded. The run starters keep this bare pointer, so `recording`
  // must stay in place until the run has returned.
  engine::script::SessionRecording* recorded = recording ? &*recording : nullptr;
#ifdef MD_HAS_DESKTOP
  int code = o.headless ? RunHeadless(o, config, recorded) : RunWindowed(o, config, recorded);
#else
  int code = RunHeadless(o, config, recorded);
#endif
  if (recording) {
    // Written whatever the run returned, so a session that ended with an error still leaves its
    // script.
    if (auto error = recording->Write(o.record)) {
      std::cerr << "missiondrive: the recording was not written: " << engine::EscapeControls(*error) << std::endl;
      // The run's own failure code is kept: 0 becomes 1, while a 2 stays 2.
      if (code == 0) code = 1;
    } else if (!o.headless) {
      std::cout << "missiondrive: wrote " << engine::EscapeControls(o.record) << std::endl;
    }
  }
  return code;
}
