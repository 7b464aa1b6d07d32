// The missiondrive executable: parses the command line, prepares the data directory and runs the
// game on the chosen front end.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay_run.hpp"
#include "app/check_levels.hpp"
#include "app/data_dir.hpp"
#include "app/help_text.hpp"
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

constexpr int kUsageError = 2;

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

// A whole number from 0 to 2^64-1; the converter alone would wrap "-1" and saturate larger ones.
CLI::Validator SeedRange() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (text.empty() || ec != std::errc() || ptr != end)
          return "Value " + engine::EscapeControls(text) + " is not a whole number from 0 to 18446744073709551615";
        return "";
      },
      "UINT64");
}

// A check whose name stays out of the help: the value's name says enough.
CLI::Validator Quiet(CLI::Validator v) {
  v.description("");
  return v;
}

void AddOptions(CLI::App& app, Options& o) {
  // Short value names and descriptions wrapped by hand keep the help's two columns lined up.
  app.add_flag("--headless", o.headless, "Run without a window, on the deterministic clock");
  app.add_option("--data-dir", o.dataDir,
                 "Where the game keeps its store and logs (default:\n"
                 "$XDG_DATA_HOME/missiondrive or ~/.local/share/missiondrive)")
      ->type_name("DIR");
  app.add_option("--fps", o.fps, "Frames per second of the headless clock and of --record (1 to 1000)")
      ->check(Quiet(CLI::Range(1, 1000)))
      ->type_name("N");
  app.add_option("--seed", o.seed, "Seed of the game's random numbers")->check(Quiet(SeedRange()))->type_name("N");
  app.add_flag("--verbose", o.verbose, "Print the debug log (and the script trace) to standard error");
  app.add_option("--script", o.script, "Scenario script to run (headless, or replayed in the window)")
      ->type_name("FILE");
  app.add_option("--ads", o.adsFile, "Settings of the simulated ad networks (JSON)")
      ->check(Quiet(CLI::ExistingFile))
      ->type_name("FILE");
  app.add_option("--build-settings", o.buildSettingsFile, "The game's build settings file")
      ->check(Quiet(CLI::ExistingFile))
      ->type_name("FILE");
  app.add_option("--levels", o.levelsDir, "A folder of level files that replace or join the built-in ones")
      ->check(Quiet(CLI::ExistingDirectory))
      ->type_name("DIR");
  app.add_option("--check-levels", o.checkLevelsDir,
                 "Check every level file (the built-in ones, with DIR's over\n"
                 "them) and exit: 0 when all are sound, else 2")
      ->expected(0, 1)
      ->check(Quiet(CLI::ExistingDirectory))
      ->type_name("[DIR]");
  app.add_option("--autoplay", o.autoplay,
                 "Let the game play LEVEL (or all: 1 to 10 and the stunt park) by\n"
                 "itself and say how it went; exit 0 when every level was completed")
      ->type_name("LEVEL");
  app.add_flag("--as-person", o.asPerson,
               "With --autoplay: play as a person would, from the HUD alone, by\n"
               "the keys alone, a reaction time after what it sees");
  app.add_option("--seeds", o.seeds,
                 "With --autoplay (headless): one run per seed A to B, each on\n"
                 "fresh data, and a table of the least, middle and most time left")
      ->check(Quiet(CLI::Validator(
          [](std::string& text) {
            std::pair<std::uint64_t, std::uint64_t> seeds;
            return app::ParseSeedRange(text, seeds) ? std::string() : "Value " + text + " is not a range of seeds A-B";
          },
          "")))
      ->type_name("A-B");
  app.add_flag("--fresh-data", o.freshData, "Empty the data directory before the run");
  app.add_option("--record", o.record,
                 "Write the session as a scenario script that replays it\n"
                 "headless (--headless --script FILE)")
      ->type_name("FILE");
#ifdef MD_HAS_DESKTOP
  app.add_flag("--fullscreen", o.fullscreen, "Open the game window full screen (F11 switches)");
  app.add_option("--window", o.window, "Open the game window at W by H pixels (default 1280x720)")
      ->check(CLI::Validator(
          [](std::string& text) {
            std::string error;
            return app::ParseWindowSize(text, error) ? std::string() : "Value " + text + " " + error;
          },
          ""))
      ->type_name("WxH");
  app.add_option("--screenshot", o.screenshot, "Write a PNG of the window, then end the run")->type_name("FILE");
  // Checked in main: CLI11 would print "Needs" into the options' column.
  app.add_option("--after", o.screenshotAfter, "With --screenshot: seconds of real time before it (default 0)")
      ->check(Quiet(CLI::NonNegativeNumber))
      ->type_name("SECONDS");
#endif
}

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
    std::cerr << "missiondrive: " << problems.front() << std::endl;
    return kUsageError;
  }
  engine::script::RunnerOptions runner;
  runner.fps = o.fps;
  runner.verbose = o.verbose;
  runner.startRun = app::RunStarter(config, recording);
  return engine::script::RunScriptFile(o.script, runner, std::cout, std::cerr);
}

#ifdef MD_HAS_DESKTOP
int RunWindowed(const Options& o, const app::RunConfig& config, engine::script::SessionRecording* recording) {
  const app::WindowLog log(stderr);
  engine::desktop::DesktopOptions window;
  window.fullscreen = o.fullscreen;
  std::string sizeError;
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
          auto engine = app::StartRun(config);
          const auto levels = app::AutoplayLevels(*engine, which);
          app::AutoplayOptions options;
          options.asPerson = asPerson;
          if (!levels.empty()) app::AddAutoplayBot(*engine, levels, options, config.seed, std::cout);
          return engine;
        },
        std::cout, std::cerr);
  }
  return engine::desktop::RunWindow(window, app::RunStarter(config, recording), std::cout, std::cerr);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Mission Drive, a driving game"};
  app.set_version_flag("--version", std::string("missiondrive ") + app::Version());
  app.get_formatter()->column_width(30);
  app.footer(app::KeysHelp() + "\n" + app::FilesHelp());
  Options o;
  AddOptions(app, o);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kUsageError;
  }

#ifdef MD_HAS_DESKTOP
  if (app.count("--after") > 0 && o.screenshot.empty()) {
    std::cerr << "--after requires --screenshot" << std::endl << "Run with --help for more information." << std::endl;
    return kUsageError;
  }
#endif
  if (app.count("--check-levels") > 0) return app::CheckLevels(o.checkLevelsDir, std::cout, std::cerr);
  if (!o.record.empty()) {
    // The bot clicks inside its frames, where the recorder does not look.
    if (!o.autoplay.empty()) {
      std::cerr << "missiondrive: --record records a person's session, not --autoplay" << std::endl;
      return kUsageError;
    }
    if (auto error = app::CheckRecordFile(o.record)) {
      std::cerr << "missiondrive: cannot record to " << engine::EscapeControls(o.record) << ": " << *error << std::endl;
      return kUsageError;
    }
  }

#ifndef MD_HAS_DESKTOP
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
  if (!o.record.empty()) recording.emplace(o.fps, app::ReplayCommand(config, o.record));
  engine::script::SessionRecording* recorded = recording ? &*recording : nullptr;
#ifdef MD_HAS_DESKTOP
  int code = o.headless ? RunHeadless(o, config, recorded) : RunWindowed(o, config, recorded);
#else
  int code = RunHeadless(o, config, recorded);
#endif
  if (recording) {
    if (auto error = recording->Write(o.record)) {
      std::cerr << "missiondrive: the recording was not written: " << engine::EscapeControls(*error) << std::endl;
      if (code == 0) code = 1;
    } else if (!o.headless) {
      std::cout << "missiondrive: wrote " << engine::EscapeControls(o.record) << std::endl;
    }
  }
  return code;
}
