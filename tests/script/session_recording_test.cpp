// `--record FILE`: a session written as a script that replays it headless to the same end. The
// sessions here are played by scripts on the headless clock: the recorder reads the input service,
// so it records them as it records a window's.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/script_harness.hpp"

namespace script_test {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The script without its heading, which names the file.
std::string Body(const std::string& script) { return script.substr(script.find("\n\n")); }

bool Has(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }

// From a fresh install into level 1 (after a drag of the level list's scroll bar), driven with
// overlapping holds, a stick's amount, a held key, taps, swipes, an on-screen control held down, and the pause (whose
// advertisement stops the frames' input), until the clock runs out; then back to the menu.
constexpr const char* kSession = R"(frames 1
click Yes
wait 5.1
click ClaimReward
click PlayButton
wait 5.1
swipe left
wait 0.5
swipe right
keydown a
keydown d
frames 1
keyup a
keyup d
wait 0.5
click StartLevel_button
wait 5.1
touches 1
scroll HorizontalScrollBar 0.5
frames 3
scroll HorizontalScrollBar 0.25
frames 2
touches 0
wait 1
click LoadLevel1
until scene 1 within 8
frames 2
click HintOk
wait 10
hold throttle
wait 1.5
hold left
frames 20
release left
push right 0.35
wait 0.4
push right 0
keydown q
wait 0.3
keyup q
press RotateAngelCarUp
wait 0.2
letgo RotateAngelCarUp
key p
wait 1
key p
hold brake 1
release throttle
until active LevelFailedP within 150
wait 3
click BackToMM
until scene MainMenu within 10
wait 1
)";

class SessionRecording : public ScriptHarness {
 protected:
  // Plays `script` on a fresh data directory of its own, recording it when `record` is given.
  // Three frames recorded in `data` as it stands (its store and controls kept).
  void RecordThreeFrames(const fs::path& data, const fs::path& recording) {
    ASSERT_EQ(RunArgs("--headless --data-dir " + data.string() + " --script " +
                      Write("session.scn", "frames 3\n").string() + " --record " + recording.string())
                  .exitCode,
              0);
  }
  RunResult Play(const fs::path& script, const fs::path& data, const fs::path& record = {}) {
    std::string args = "--headless --fresh-data --data-dir " + data.string() + " --script " + script.string();
    if (!record.empty()) args += " --record " + record.string();
    return RunArgs(args);
  }
};

TEST_F(SessionRecording, AReplayReachesTheSameEndAndRecordsTheSameScript) {
  const fs::path session = Write("session.scn", kSession), recording = dir_ / "recording.scn";
  const RunResult played = Play(session, dir_ / "played", recording);
  ASSERT_EQ(played.exitCode, 0) << played.out << played.err;
  const std::string recorded = Slurp(recording);
  EXPECT_FALSE(fs::exists(dir_ / "recording.scn.tmp"));
  // The scenes and the outcome reached are checked, and a hold says how long it lasted.
  for (const char* line :
       {"expect scene MainMenu", "expect scene 1", "expect active LevelFailedP",
        "expect text LevelFailedReason \"TIME IS UP\"", "expect store GetCoins 1000", "release left  # held 0.33 s",
        "push right 0.35\n", "press RotateAngelCarUp\n", "letgo RotateAngelCarUp\n",
        // The drag comes before the frame that first samples the finger on the screen.
        "scroll HorizontalScrollBar 0.5\ntouches 1\nframes 3\nscroll HorizontalScrollBar 0.25\nframes 2\ntouches 0\n"})
    EXPECT_TRUE(Has(recorded, line)) << line << "\n" << recorded;

  const RunResult replayed = Play(recording, dir_ / "replayed", dir_ / "again.scn");
  EXPECT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
  EXPECT_TRUE(Has(replayed.lastLine(), " passed, 0 failed")) << replayed.out;
  // The same store and the same analytics at the end, and the replay took the same input at the
  // same frames: recorded again, it is the same script.
  for (const char* file : {"settings.json", "analytics.jsonl"})
    EXPECT_EQ(Slurp(dir_ / "replayed" / file), Slurp(dir_ / "played" / file)) << file;
  EXPECT_EQ(Body(Slurp(dir_ / "again.scn")), Body(recorded));
}

TEST_F(SessionRecording, WhatNoPlayerDidIsNotRecordedAndTheReplayFailsAtTheOutcome) {
  // A teleport is the harness's, not the player's: the level completes in the session only.
  const fs::path session = Write("session.scn",
                                 "scene 1\nframes 2\nclick HintOk\nwait 10\nteleport CompleteZone\n"
                                 "until active LevelCompleteP within 5\n");
  const fs::path recording = dir_ / "recording.scn";
  ASSERT_EQ(Play(session, dir_ / "played", recording).exitCode, 0);
  const std::string recorded = Slurp(recording);
  EXPECT_TRUE(Has(recorded, "\nscene 1\n")) << recorded;  // the harness loaded it: the replay does too
  EXPECT_TRUE(Has(recorded, "expect active LevelCompleteP")) << recorded;
  EXPECT_TRUE(Has(recorded, "expect store GetCoins 100\n")) << recorded;
  EXPECT_FALSE(Has(recorded, "teleport")) << recorded;

  const RunResult replayed = Play(recording, dir_ / "replayed");
  EXPECT_EQ(replayed.exitCode, 1);
  EXPECT_TRUE(Has(replayed.out, "expected \"LevelCompleteP\" active, found it inactive")) << replayed.out;
}

// A fresh store holds no balance: the game reads 0, the recording says missing, and the replay on
// a fresh data directory finds it so.
TEST_F(SessionRecording, ABalanceTheStoreLacksIsRecordedAsMissing) {
  const fs::path recording = dir_ / "recording.scn";
  ASSERT_EQ(Play(Write("session.scn", "scene 1\nframes 3\n"), dir_ / "played", recording).exitCode, 0);
  const std::string recorded = Slurp(recording);
  EXPECT_TRUE(Has(recorded, "expect store GetCoins missing  # the balance at the end\n")) << recorded;
  const RunResult replayed = Play(recording, dir_ / "replayed");
  EXPECT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
}

// A session on a script's own levels names their folder first, so that its replay finds them.
TEST_F(SessionRecording, ASessionOnAScriptsOwnLevelsReplaysOnThem) {
  const fs::path levels = fs::path(MD_SOURCE_DIR) / "tests/scenarios/fixture_levels";
  const fs::path recording = dir_ / "recording.scn";
  ASSERT_EQ(
      Play(Write("session.scn", "levels " + levels.string() + "\nscene Hazards\nframes 2\nclick HintOk\nwait 1\n"),
           dir_ / "played", recording)
          .exitCode,
      0);
  const std::string recorded = Slurp(recording);
  EXPECT_TRUE(Has(recorded, "\n\nlevels " + levels.lexically_normal().string() + "\nscene Hazards\n")) << recorded;
  const RunResult replayed = Play(recording, dir_ / "replayed");
  EXPECT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
}

TEST_F(SessionRecording, AStoreOfEarlierPlayIsSetBeforeTheSessionStarts) {
  const fs::path data = dir_ / "played";
  ASSERT_EQ(Play(Write("earlier.scn", "store set GetCoins 700\nstore set Cars2 1\n"), data).exitCode, 0);
  const fs::path recording = dir_ / "recording.scn";
  ASSERT_NO_FATAL_FAILURE(RecordThreeFrames(data, recording));
  const std::string recorded = Slurp(recording);
  EXPECT_TRUE(Has(recorded, "store set Cars2 1\nstore set GetCoins 700\nrestart\n")) << recorded;
  const RunResult replayed = Play(recording, dir_ / "replayed");
  EXPECT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
  EXPECT_EQ(Slurp(dir_ / "replayed" / "settings.json"), Slurp(data / "settings.json"));
}

// Keys chosen before the session are not in the replay's fresh data directory: the heading says so.
TEST_F(SessionRecording, ControlsReboundBeforeTheSessionAreNamedInTheHeading) {
  const fs::path data = dir_ / "rebound";
  fs::create_directories(data);
  std::ofstream(data / "controls.json") << R"({"pause": "o", "gamepad": {"brake": "y", "reset": "x"}})";
  const fs::path recording = dir_ / "recording.scn";
  ASSERT_NO_FATAL_FAILURE(RecordThreeFrames(data, recording));
  const std::string recorded = Slurp(recording);
  const std::string heading = recorded.substr(0, recorded.find("\n\n"));
  EXPECT_TRUE(Has(heading, "# Controls rebound before the session (pause o, pad brake y, pad reset x)")) << recorded;

  // Without a controls file the heading says nothing of them.
  const fs::path plain = dir_ / "plain.scn";
  ASSERT_EQ(Play(Write("plain_session.scn", "frames 3\n"), dir_ / "plain", plain).exitCode, 0);
  EXPECT_FALSE(Has(Slurp(plain), "rebound")) << Slurp(plain);
}

TEST_F(SessionRecording, AFileThatCannotBeWrittenStopsTheRunBeforeItStarts) {
  const fs::path script = Write("session.scn", "frames 1\n");
  for (const fs::path& target : {dir_ / "nowhere" / "r.scn", dir_})
    for (const char* mode : {"--headless --script ", ""}) {
      const RunResult r = RunArgs(std::string(mode) + (*mode ? script.string() : "") + " --data-dir " +
                                  (dir_ / "data-untouched").string() + " --record " + target.string());
      EXPECT_EQ(r.exitCode, 2) << target;
      EXPECT_TRUE(r.err.rfind("missiondrive: cannot record to " + target.string() + ": ", 0) == 0) << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_FALSE(fs::exists(dir_ / "data-untouched"));
    }
  const RunResult bot =
      RunArgs("--headless --data-dir " + dataDir_.string() + " --autoplay 1 --record " + (dir_ / "bot.scn").string());
  EXPECT_EQ(bot.exitCode, 2);
  EXPECT_EQ(bot.err, "missiondrive: --record records a person's session, not --autoplay\n");
}

}  // namespace
}  // namespace script_test
