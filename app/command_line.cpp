/*
 * Turns argv into Options in three steps: AddOptions binds each option to a field of the caller's
 * struct, CLI11 parses and fills those fields, and ParseCommandLine then makes the check that
 * needs two options at once. Single values are vetted by validators during the parse, so a bad one
 * arrives as a ParseError and ends in the same catch block as an unknown option. The seeds stay
 * text in Options: the parse only proves that ParseSeedRange can read them.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <vector>

#include "app/help_text.hpp"
#include "app/window_size.hpp"
#include "engine/core/printable.hpp"

namespace app {

namespace {

// A whole number from 0 to 2^64-1; the converter alone would wrap "-1" and saturate larger ones.
CLI::Validator SeedRange() {
  // CLI11 reads an empty string from a validator as acceptance and any other text as the error
  // message.
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        const char* end = text.data() + text.size();
        // from_chars skips no spaces and takes no sign for an unsigned type, so "-1" fails at
        // once. "12x" reads 12 but leaves ptr at the x, short of end, and 18446744073709551616
        // sets ec to result_out_of_range.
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

// CLI11 keeps references to the fields of `o`, so `o` must outlive the parse. An option that is
// not given leaves its field at the default set in Options.
void AddOptions(CLI::App& app, Options& o, bool window) {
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
  // ExistingFile looks at the disk during the parse, so a mistyped path is a usage error before
  // the game starts.
  app.add_option("--ads", o.adsFile, "Settings of the simulated ad networks (JSON)")
      ->check(Quiet(CLI::ExistingFile))
      ->type_name("FILE");
  app.add_option("--build-settings", o.buildSettingsFile, "The game's build settings file")
      ->check(Quiet(CLI::ExistingFile))
      ->type_name("FILE");
  app.add_option("--levels", o.levelsDir, "A folder of level files that replace or join the built-in ones")
      ->check(Quiet(CLI::ExistingDirectory))
      ->type_name("DIR");
  // DIR may be left out, so an empty checkLevelsDir does not tell whether the option was given;
  // ParseCommandLine counts the option for that.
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
            // Only a place for ParseSeedRange to write to: the validator answers yes or no, and
            // the numbers are dropped.
            std::pair<std::uint64_t, std::uint64_t> seeds;
            return ParseSeedRange(text, seeds)
                       ? std::string()
                       : "Value " + engine::EscapeControls(text) + " is not a range of seeds A-B";
          },
          "")))
      ->type_name("A-B");
  app.add_flag("--fresh-data", o.freshData, "Empty the data directory before the run");
  app.add_option("--record", o.record,
                 "Write the session as a scenario script that replays it\n"
                 "headless (--headless --script FILE)")
      ->type_name("FILE");
  // Without the window the options below are never registered, so CLI11 refuses them like any
  // unknown argument and the help leaves them out.
  if (!window) return;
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
  // Checked after the parse: CLI11 would print "Needs" into the options' column.
  app.add_option("--after", o.screenshotAfter, "With --screenshot: seconds of real time before it (default 0)")
      ->check(Quiet(CLI::NonNegativeNumber))
      ->type_name("SECONDS");
}

}  // namespace

// Splits at the first dash: "3-7" gives {3, 7} and "5" gives {5, 5}. "7-3", "-3" and "1-2-3" are
// refused, the last because "2-3" is not a number. After a false return `seeds` may be half
// written, so it must not be used.
bool ParseSeedRange(const std::string& text, std::pair<std::uint64_t, std::uint64_t>& seeds) {
  const auto dash = text.find('-');
  auto number = [](const std::string& part, std::uint64_t& value) {
    const char* end = part.data() + part.size();
    const auto [ptr, ec] = std::from_chars(part.data(), end, value);
    return !part.empty() && ec == std::errc() && ptr == end;
  };
  if (dash == std::string::npos) {
    if (!number(text, seeds.first)) return false;
    seeds.second = seeds.first;
    return true;
  }
  // With a trailing dash, as in "3-", substr starts right at the end of the string, which is
  // allowed and gives an empty part that `number` refuses.
  return number(text.substr(0, dash), seeds.first) && number(text.substr(dash + 1), seeds.second) &&
         seeds.first <= seeds.second;
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, bool window, Options& o, std::ostream& out,
                                    std::ostream& err) {
  CLI::App app{"Mission Drive, a driving game"};
  app.set_version_flag("--version", std::string("missiondrive ") + Version());
  app.get_formatter()->column_width(30);
  app.footer(KeysHelp() + "\n" + FilesHelp());
  AddOptions(app, o, window);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also leaves the parse by an exception for --help and --version, with exit code 0;
    // app.exit then prints their text to `out`.
    if (e.get_exit_code() == 0) return app.exit(e, out, err);  // --help, --version
    // One line, and what was typed made printable: an argument may hold a newline or an escape.
    err << "missiondrive: " << engine::EscapeControls(e.what()) << " (see --help)" << std::endl;
    return kUsageError;
  }
  // Set from the count and not from the folder's name, since a bare --check-levels is valid and
  // means the built-in levels alone.
  o.checkLevels = app.count("--check-levels") > 0;
  // `window` must be tested first: --after exists only in a window build, and CLI11's count throws
  // for an option it does not know, here outside the try block.
  if (window && app.count("--after") > 0 && o.screenshot.empty()) {
    err << "missiondrive: --after requires --screenshot (see --help)" << std::endl;
    return kUsageError;
  }
  return std::nullopt;
}

}  // namespace app
