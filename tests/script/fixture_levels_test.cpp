// A script brings level files of its own: `levels DIR` (relative to the script), or `--levels`
// beside `--script`; the script's go over those of `--levels`, which go over the built-in ones.
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/script_harness.hpp"

namespace script_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class FixtureLevels : public ScriptHarness {
 protected:
  // The test ground of the scenario scripts, with its objective changed, in `folder`.
  fs::path Level(const std::string& folder, const std::string& objective) {
    std::ifstream in(fs::path(MD_SOURCE_DIR) / "tests/scenarios/fixture_levels/Hazards.json");
    json level = json::parse(in);
    level["texts"]["objective"] = objective;
    fs::create_directories(dir_ / folder);
    std::ofstream(dir_ / folder / "Hazards.json") << level.dump();
    return dir_ / folder;
  }
  RunResult Play(const std::string& script, const std::string& extraArgs = "") {
    return RunArgs("--headless --fresh-data --data-dir " + dataDir_.string() + " " + extraArgs + " --script " +
                   Write("fixture.scn", script).string());
  }
};

TEST_F(FixtureLevels, AScriptsLevelsFolderIsFoundBesideItAndKeptAcrossRestarts) {
  Level("mine", "From the script's folder.");
  const RunResult r = Play(
      "levels mine   # beside this script\nscene Hazards\nframes 2\n"
      "expect text levelStartObjective \"From the script's folder.\"\n"
      "restart\nscene Hazards\nframes 2\nexpect text levelStartObjective \"From the script's folder.\"\n"
      "scene 1\n");  // the built-in levels stay
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.lastLine(), "2 passed, 0 failed");
}

TEST_F(FixtureLevels, LevelsBesideTheScriptAreReadAndTheScriptsOwnGoOverThem) {
  const fs::path given = Level("given", "From --levels.");
  const std::string check = "scene Hazards\nframes 2\nexpect text levelStartObjective \"From --levels.\"\n";
  RunResult r = Play(check, "--levels " + given.string());
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;

  r = Play(check);  // without them the level is not there
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, (dir_ / "fixture.scn").string() + ":1: unknown scene \"Hazards\"\n");

  Level("mine", "From the script's folder.");
  r = Play("levels mine\nscene Hazards\nframes 2\nexpect text levelStartObjective \"From the script's folder.\"\n",
           "--levels " + given.string());
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST_F(FixtureLevels, AFolderThatIsNotThereStopsTheScriptBeforeItRuns) {
  const RunResult missing = Play("levels nowhere\nscene Demo\n");
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err, (dir_ / "fixture.scn").string() + ":1: no folder \"" + (dir_ / "nowhere").string() +
                             "\" (a levels folder is relative to the script's own)\n");
  EXPECT_EQ(missing.out, "");
}

}  // namespace
}  // namespace script_test
