// What a run is made of: the scene it opens, the state `dump` shows, what survives the program,
// the clock and the command line.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <sstream>

#include "tests/support/script_harness.hpp"

namespace script_test {
namespace {

using nlohmann::json;

// The JSON printed by the script's single `dump` (the summary line follows it).
json Dumped(const RunResult& r) {
  // The summary line holds no brace, so the last one in the output closes the dump. With no brace
  // at all, npos + 1 wraps to 0 and the parser throws on an empty string, which fails the test.
  const std::size_t end = r.out.rfind('}');
  // Parsing begins at the first character, so a script passed here must print nothing to standard
  // output ahead of its dump.
  return json::parse(r.out.substr(0, end + 1));
}

// Searches depth first and returns the first object of that name. The pointer leads into the
// caller's JSON, so that value must outlive it and stay unchanged.
const json* FindObject(const json& objects, const std::string& name) {
  for (const auto& o : objects) {
    if (o["name"] == name) return &o;
    // Indexing a const JSON object with a key it lacks is undefined, hence the test before the
    // children are read.
    if (o.contains("children"))
      if (const json* found = FindObject(o["children"], name)) return found;
  }
  return nullptr;
}

// Compares whole entries, so a longer line that merely contains the text is not counted.
int Count(const json& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(ScriptHarness, DumpShowsTheWholeState) {
  const RunResult r =
      Run("scene Demo\nstore set Coins 3\nclick StartCountdown\nclick PauseGame\nclick OpenHelp\nframes 1\ndump\n");
  // Fatal, because the output of a run that went wrong may not parse as a dump.
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  // A dump is not a check, so both counts stay at zero.
  EXPECT_EQ(r.lastLine(), "0 passed, 0 failed");
  const json state = Dumped(r);
  EXPECT_EQ(state["scene"], "Demo");
  EXPECT_EQ(state["store"]["Coins"], 3);
  EXPECT_EQ(state["timeScale"], 0);
  EXPECT_EQ(Count(state["log"], "Countdown started"), 1);
  // The whole array is compared: one more event, or one more field in this one, fails the test.
  EXPECT_EQ(state["events"], json::parse(R"([{"service": "second", "name": "demo_paused"}])"));
  EXPECT_EQ(state["urls"], json::array({"https://example.com/missiondrive/help"}));
  // Expects an empty list to be written out; a key left out would read as null and not match.
  EXPECT_EQ(state["ads"], json::array());
  EXPECT_EQ(state["quit"], false);

  const json& objects = state["objects"];
  const json* panel = FindObject(objects, "PausePanel");
  ASSERT_NE(panel, nullptr);
  // One frame after the click the panel is already active but still on its way open.
  EXPECT_EQ((*panel)["panel"], "opening");
  EXPECT_EQ((*panel)["active"], true);
  const json* start = FindObject(objects, "StartCountdown");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ((*start)["interactable"], false);
  EXPECT_EQ((*FindObject(objects, "CountdownText"))["text"], "3");
  // The one frame ran with the time scale at 0, so the countdown still shows 3 and its bar is
  // full.
  EXPECT_FLOAT_EQ((*FindObject(objects, "CountdownBar"))["fill"].get<float>(), 1.0f);
}

TEST_F(ScriptHarness, TeleportPutsThePlayerOnTheObject) {
  const RunResult r =
      Run("scene Demo\nteleport Garage\nexpect value distance PlayerCar 10 0 5 == 0 +- 0.0001\n"
          "expect value yaw PlayerCar == 90\n");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.lastLine(), "2 passed, 0 failed");
}

TEST_F(ScriptHarness, TheFirstSceneOpensUnlessTheScriptStartsWithAScene) {
  json state = Dumped(Run("dump\n"));
  // The name is read from the dump and not fixed here, so the test holds whichever scene comes
  // first.
  const std::string first = state["scene"];
  EXPECT_FALSE(first.empty());

  // Starting with `scene Demo` builds the demo once and never builds the first scene; opening it
  // later builds it after the first scene.
  state = Dumped(Run("scene Demo\ndump\n"));
  EXPECT_EQ(state["scene"], "Demo");
  EXPECT_EQ(Count(state["log"], "Demo scene built"), 1);
  state = Dumped(Run("frames 1\nscene Demo\ndump\n"));
  // `frames 1` makes the first scene open before the demo. If that scene is itself the demo, it is
  // built twice.
  EXPECT_EQ(Count(state["log"], "Demo scene built"), first == "Demo" ? 2 : 1);
}

TEST_F(ScriptHarness, TheStoreOutlivesTheProgramAndFreshDataEmptiesIt) {
  // The three runs depend on their order: the first fills the store, the second keeps the data
  // directory by passing false, and the third passes true, which empties it.
  ASSERT_EQ(Run("scene Demo\nstore set Coins 9\n").exitCode, 0);
  EXPECT_EQ(Run("scene Demo\nexpect store Coins 9\n", "", false).exitCode, 0);
  EXPECT_EQ(Run("scene Demo\nexpect store Coins missing\n", "", true).exitCode, 0);
}

TEST_F(ScriptHarness, FramesFollowTheChosenRate) {
  const char* script =
      "scene Demo\nclick StartCountdown\nframes 29\nexpect text CountdownText \"3\"\n"
      "frames 1\nexpect text CountdownText \"2\"\nwait 1\nexpect text CountdownText \"1\"\n";
  // At 30 fps, 29 frames are 0.97 s and leave the text at 3; the 30th completes the second and
  // turns it to 2.
  const RunResult r = Run(script, "--fps 30");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  // Exit code 1 means that a check failed, whereas a script or command line that cannot be run
  // gives 2.
  EXPECT_EQ(Run(script).exitCode, 1) << "at 60 fps 30 frames are half a second";
}

TEST_F(ScriptHarness, VerboseTracesTheCommandsAndTheLog) {
  const RunResult r = Run("scene Demo\nclick StartCountdown\nexpect text CountdownText \"3\"\n", "--verbose");
  ASSERT_EQ(r.exitCode, 0);
  const std::string file = (dir_ / "script.scn").string();
  // The trace names the file, the line and the game time, still 0.00 as no frame has run. The
  // game's own log line follows its command without such a prefix.
  EXPECT_NE(r.err.find("[" + file + ":2 0.00s] click StartCountdown\nCountdown started\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("expect text CountdownText \"3\"  -- ok"), std::string::npos) << r.err;
  // The trace goes to the error stream, so standard output keeps just the summary.
  EXPECT_EQ(r.out, "1 passed, 0 failed\n");
}

struct CommandLineCase {
  const char* args;
  int exitCode;
  const char* errorStart;
};

TEST_F(ScriptHarness, CommandLineMistakesAreUsageErrors) {
  // 18446744073709551616 is 2^64, one more than 64 bits hold. It must be refused and not wrapped
  // to 0, just as -1 must not become the largest seed.
  const CommandLineCase cases[] = {
      {"--headless", 2, "missiondrive: a headless run needs a scenario: --script FILE"},
      {"--headless --fps 0 --script x.scn", 2, "--fps: Value 0 not in range"},
      {"--headless --ads /nowhere.json --script x.scn", 2, "--ads: File does not exist"},
      {"--headless --warp", 2, "The following argument was not expected: --warp"},
      {"--headless --seed 18446744073709551616 --script x.scn", 2,
       "--seed: Value 18446744073709551616 is not a whole number from 0 to 18446744073709551615"},
      {"--headless --seed -1 --script x.scn", 2, "--seed: Value -1 is not a whole number"},
      {"--headless --seed 0x10 --script x.scn", 2, "--seed: Value 0x10 is not a whole number"},
  };
  for (const auto& c : cases) {
    const std::string args = c.args;
    // Without --data-dir the run would use the user's own data directory: keep it in the sandbox.
    const RunResult r = RunArgs("--data-dir " + dataDir_.string() + " " + args);
    EXPECT_EQ(r.exitCode, c.exitCode) << args;
    // With position 0, rfind looks at the very start only, so this is a prefix test and the rest
    // of the message is free to change.
    EXPECT_EQ(r.err.rfind(c.errorStart, 0), 0u) << args << ": " << r.err;
  }
  // A settings file that exists but cannot be read at all stops the run like a missing one.
  for (const char* text : {"{\"ads\": ", "{\"ads\": {\"x\": 1e400}}"}) {
    // The first text breaks off in the middle; the second is well formed, but 1e400 is beyond the
    // range of a double, so the two fail in different ways.
    const auto settings = Write("bad_settings.json", text);
    const auto script = Write("ok.scn", "scene Demo\n");
    const RunResult r = RunArgs("--headless --data-dir " + dataDir_.string() + " --build-settings " +
                                settings.string() + " --script " + script.string());
    EXPECT_EQ(r.exitCode, 2) << text;
    EXPECT_EQ(r.err.rfind("missiondrive: " + settings.string() + ": ", 0), 0u) << text << ": " << r.err;
    EXPECT_NE(r.err.find("no ads are served"), std::string::npos) << r.err;
    // Not even a summary is printed, which shows that the script did not run.
    EXPECT_EQ(r.out, "") << text;
  }
  const RunResult root = RunArgs("--headless --data-dir / --fresh-data --script x.scn");
  EXPECT_EQ(root.exitCode, 2);
  EXPECT_EQ(root.err.rfind("missiondrive: refusing to empty /", 0), 0u) << root.err;
  EXPECT_EQ(RunArgs("--help").exitCode, 0);
  // The largest seed allowed, 2^64 - 1, is the other side of the limit refused above.
  const RunResult largest = Run("scene Demo\n", "--seed 18446744073709551615");
  EXPECT_EQ(largest.exitCode, 0) << largest.err;
}

// The help is read by a person: every description starts in one column, the keys are listed.
TEST_F(ScriptHarness, HelpLinesUpItsOptionsAndListsTheKeysAndVersionNamesTheProgram) {
  const RunResult help = RunArgs("--help");
  ASSERT_EQ(help.exitCode, 0);
  std::istringstream lines(help.out);
  std::string line;
  // Zero stands for not known yet; the first description found sets the column for the rest.
  std::size_t column = 0;
  int options = 0;
  bool inOptions = false;
  while (std::getline(lines, line)) {
    if (line == "Options:")
      inOptions = true;
    else if (line.empty())
      inOptions = false;
    if (!inOptions || line == "Options:") continue;
    // Counts lines, those that continue a description included, so that the check after the loop
    // proves the loop had something to compare.
    ++options;
    // An option's description, or the rest of one, starts where the first started.
    const bool named = line.rfind("  -", 0) == 0;
    // For an option the search starts past the indent, at the first double space after its name.
    // In "  --fps N     Rate" that gap is at 9 and the description at 14. A continued line is
    // searched from its start.
    const std::size_t start = line.find_first_not_of(' ', named ? line.find("  ", 2) : 0);
    if (column == 0) column = start;
    EXPECT_EQ(start, column) << line;
    EXPECT_LE(line.size(), 100u) << line;
  }
  EXPECT_GT(options, 10);
  for (const char* key : {"W / Up", "Esc", "F11", "P / Pause", "Return / Space"})
    EXPECT_NE(help.out.find(key), std::string::npos) << key;

  const RunResult version = RunArgs("--version");
  EXPECT_EQ(version.exitCode, 0);
  // regex_match must cover the whole output, so anything beside the name, three numbers and one
  // line end fails.
  EXPECT_TRUE(std::regex_match(version.out, std::regex("missiondrive [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;
}

}  // namespace
}  // namespace script_test
