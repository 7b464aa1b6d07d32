/*
 * Follows integer settings from memory to settings.json and back. A changed value is written at
 * the end of the frame or at program end, and Restart ends the run and loads the file again, so
 * what is read afterwards came from disk. A file that cannot be used is moved aside with a warning
 * and the store starts empty. Failed saves keep the values for a later try, and a save cut off by
 * a kill must leave one whole table. Tests that put their own file in place end the run first,
 * because a running store may still write.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <climits>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/services/settings_store.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps every byte, which the comparisons with kept files rely on. A missing file
// reads as empty text.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the store
// looks for it.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool LogHas(const std::string& part) {
  for (const auto& line : Debug::Lines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

class SettingsStoreRun : public testing_support::FreshRun {
 protected:
  // Computed at each call, so it follows a test that points dataDir_ elsewhere.
  fs::path file() const { return dataDir() / "settings.json"; }
  // A new program run on the same data directory, store loaded as the game's start-up does.
  void Restart() {
    StartRun();
    // Loading here rather than at first use puts a warning about the file inside the stderr
    // capture that tests place around Restart.
    SettingsStore::Install(engine());
  }
};

// The frame count differs every frame, so each update is a real change that calls for a save.
struct SetsInUpdate : Component {
  void Update() override { SettingsStore::SetInt("FromUpdate", Time::frameCount); }
};

}  // namespace

TEST_F(SettingsStoreRun, ValuesSurviveARestartWhetherWrittenByAFrameOrAtProgramEnd) {
  SettingsStore::SetInt("GetCoins", 1500);
  SettingsStore::SetBool("isShowRateUs", false);
  Frames(1);
  SettingsStore::SetInt("LevelsUnlocked", 4);  // no frame follows: the program end writes it
  SettingsStore::SetInt("Low", INT_MIN);
  SettingsStore::SetInt("High", INT_MAX);
  Restart();
  // The boolean comes back as the integer 0: the file has no separate boolean form.
  EXPECT_EQ(SettingsStore::Snapshot(),
            (std::map<std::string, int>{
                {"GetCoins", 1500}, {"isShowRateUs", 0}, {"LevelsUnlocked", 4}, {"Low", INT_MIN}, {"High", INT_MAX}}));
  EXPECT_FALSE(LogHas("Warning")) << "a file the store wrote itself reads back cleanly";
}

TEST_F(SettingsStoreRun, MissingKeysReadAsTheDefaultAndAreNeverWrittenBack) {
  EXPECT_EQ(SettingsStore::GetInt("GetCoins"), 0);
  EXPECT_EQ(SettingsStore::GetInt("Graphics", 1), 1);
  EXPECT_FALSE(SettingsStore::HasKey("Graphics"));
  Frames(3);
  // Program end is also a moment of saving, so the check for no file has to come after it.
  EndRun();
  EXPECT_FALSE(fs::exists(file())) << "reading alone creates nothing";
  Restart();
  EXPECT_TRUE(SettingsStore::Snapshot().empty());
}

TEST_F(SettingsStoreRun, BooleanFormIsTrueOnlyForAStoredOne) {
  struct Case {
    std::optional<int> stored;
    bool defaultValue;
    bool expected;
  };
  // A missing key gives the default. A stored value ignores it and is true only when exactly 1, so
  // 2 and -1 read as false although neither is zero.
  const Case cases[] = {{std::nullopt, true, true}, {std::nullopt, false, false},
                        {1, false, true},           {0, true, false},
                        {2, true, false},           {-1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? "stored " + std::to_string(*c.stored) : "missing");
    // The position in the table gives each case its own key, so the missing cases cannot find a
    // value stored by another. The loop variable must stay a reference for this subtraction to
    // work.
    const std::string key = "flag" + std::to_string(&c - cases);
    if (c.stored) SettingsStore::SetInt(key, *c.stored);
    EXPECT_EQ(SettingsStore::GetBool(key, c.defaultValue), c.expected);
  }
  SettingsStore::SetBool("b", true);
  EXPECT_EQ(SettingsStore::GetInt("b"), 1);
  SettingsStore::SetBool("b", false);
  EXPECT_EQ(SettingsStore::GetInt("b"), 0);
}

TEST_F(SettingsStoreRun, WritesAtTheEndOfAFrameThatChangedItAndOnlyThen) {
  GameObject::Create("Writer")->AddComponent<SetsInUpdate>();
  Frames(2);
  ASSERT_TRUE(fs::exists(file()));
  // Frame 2 stores 2 in its update, and finding 2 in the file shows that the save comes after the
  // updates of the same frame.
  EXPECT_EQ(nlohmann::json::parse(ReadText(file()))["FromUpdate"], 2) << "the frame's own change is on disk";

  // Stops the writer, so from here on only the test changes values. Removing the file then makes
  // any new write visible.
  GameObject::Find("Writer")->SetActive(false);
  fs::remove(file());
  Frames(3);
  SettingsStore::SetInt("FromUpdate", 2);  // the value it already holds
  Frames(1);
  EXPECT_FALSE(fs::exists(file())) << "frames without a change write nothing";
  SettingsStore::SetInt("FromUpdate", 3);
  EXPECT_FALSE(fs::exists(file())) << "the write waits for the end of the frame";
  Frames(1);
  EXPECT_TRUE(fs::exists(file()));
}

TEST_F(SettingsStoreRun, CreatesAMissingDataDirectory) {
  EndRun();
  const fs::path root = dataDir();
  // Two levels are missing, so creating just the last directory would not be enough.
  dataDir_ = root / "not" / "yet";
  StartRun();
  SettingsStore::SetInt("GetCoins", 7);
  Frames(1);
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("GetCoins"), 7);
  dataDir_ = root;  // so that the fixture removes all of it
}

TEST_F(SettingsStoreRun, ASaveThatFailsIsReportedAndRetriedWithoutLosingTheValues) {
  EndRun();
  const fs::path root = dataDir();
  // A plain file where the directory should be makes each save fail for any user, while permission
  // bits would not stop a run as root.
  const fs::path blocker = root / "occupied";
  WriteText(blocker, "a file where the data directory should be");
  dataDir_ = blocker;
  auto count = [](const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  testing::internal::CaptureStderr();
  StartRun();
  SettingsStore::SetInt("GetCoins", 300);
  Frames(1);
  // A new value makes the store try again in the next frame, and program end is a further attempt,
  // yet the warning may appear only once.
  SettingsStore::SetInt("GetCoins", 301);  // every later save fails the same way
  Frames(1);
  EndRun();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(LogHas("Warning: The settings could not be saved")) << err;
  EXPECT_EQ(count(err, "could not be saved"), 1) << "one warning for the run, not one per attempt:\n" << err;

  testing::internal::CaptureStderr();
  // A new run warns again: the limit of one warning holds for a run, not for the whole process.
  StartRun();
  SettingsStore::SetInt("GetCoins", 300);
  Frames(1);
  EXPECT_EQ(SettingsStore::GetInt("GetCoins"), 300);
  // The save in the frame above failed, so 300 is held in memory only. With the file gone the
  // directory can be created, and the save at program end has to write the value without any new
  // change.
  fs::remove(blocker);  // the disk is usable again: the program end saves what it holds
  EndRun();
  err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(count(err, "could not be saved"), 1) << err;
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("GetCoins"), 300);
  dataDir_ = root;
}

TEST_F(SettingsStoreRun, TheReportOfAnUnreadableFileGivesTheLineAndEscapesWhatTheFileHolds) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\n  \"GetCoins\": 100,\n  \"Levels\" 2\n}", "not valid JSON at line 3"},
      {"{\"GetCoins\": 100,\n\n", "not valid JSON at line 3"},
      {"{\"\\u001b]0;owned\\u0007\\u0000\": \"x\"}", "the value of \"\\x1b]0;owned\\x07\\x00\" is not an integer"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    // Ends the run before the directory is emptied, so that its last save cannot replace the text
    // under test.
    EndRun();
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    WriteText(file(), text);
    testing::internal::CaptureStderr();
    Restart();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot be read (" + reason + ")"), std::string::npos) << err;
    // The length 3 is given because the last byte searched for is a zero, which would otherwise
    // end the string early.
    EXPECT_EQ(err.find_first_of(std::string("\x1b\x07\0", 3)), std::string::npos) << "no raw control byte";
  }
}

TEST_F(SettingsStoreRun, ASavedFileIsIndentedJsonInKeyOrderWhateverItsSize) {
  SettingsStore::SetInt("b", -2);
  SettingsStore::SetInt("a \"quoted\"", 1);
  Frames(1);
  // Keys come out sorted, not in the order they were set, with two spaces of indent and a line
  // break at the end.
  EXPECT_EQ(ReadText(file()), "{\n  \"a \\\"quoted\\\"\": 1,\n  \"b\": -2\n}\n");

  // A table of a hundred thousand keys round-trips; saving it is linear in the keys (see
  // bench/store_bench.cpp for the timing).
  constexpr int kKeys = 100000;
  for (int i = 0; i < kKeys; ++i) SettingsStore::SetInt("Key" + std::to_string(i), i);
  Frames(1);
  Restart();
  const auto values = SettingsStore::Snapshot();
  // The two extra keys are the ones set at the start of the test.
  ASSERT_EQ(values.size(), static_cast<std::size_t>(kKeys) + 2);
  EXPECT_EQ(values.at("Key99999"), 99999);
  EXPECT_EQ(values.at("a \"quoted\""), 1);
}

TEST_F(SettingsStoreRun, UnreadableFileIsKeptAsideAndTheGameStartsFromDefaults) {
  // Covers text that is not JSON, JSON that is not an object, and objects holding something other
  // than a 32-bit integer. 2147483648 is one above the largest int and -2147483649 one below the
  // smallest, so neither may be wrapped or clamped. The binary text gives its length because it
  // begins with a zero byte.
  const std::pair<const char*, std::string> cases[] = {
      {"garbage", "this is not a settings file"},
      {"truncated", "{\n  \"GetCoins\": 100,\n  \"Levels"},
      {"empty", ""},
      {"binary", std::string("\0\xff\xfe{\x01", 5)},
      {"array", "[1, 2, 3]"},
      {"number", "42"},
      {"text value", R"({"GetCoins": "100"})"},
      {"fraction", R"({"GetCoins": 1.5})"},
      {"boolean", R"({"isShowRateUs": true})"},
      {"null", R"({"GetCoins": null})"},
      {"nested", R"({"GetCoins": {"value": 1}})"},
      {"above 32 bits", R"({"GetCoins": 2147483648})"},
      {"below 32 bits", R"({"GetCoins": -2147483649})"},
      {"huge", R"({"GetCoins": 1e400})"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    EndRun();
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    WriteText(file(), text);
    // Number 1 is taken already, so the store has to pick 2 and leave the earlier file as it is.
    WriteText(dataDir() / "settings.json.unreadable-1", "an earlier unreadable file");

    testing::internal::CaptureStderr();
    Restart();
    const std::string err = testing::internal::GetCapturedStderr();

    // No value is rescued from a bad file, not even the readable GetCoins of the truncated one.
    EXPECT_TRUE(SettingsStore::Snapshot().empty());
    EXPECT_EQ(SettingsStore::GetInt("GetCoins"), 0);
    const fs::path aside = dataDir() / "settings.json.unreadable-2";
    EXPECT_EQ(ReadText(aside), text) << "kept byte for byte";
    EXPECT_EQ(ReadText(dataDir() / "settings.json.unreadable-1"), "an earlier unreadable file");
    EXPECT_TRUE(LogHas("Warning: The settings file " + file().string() + " cannot be read"));
    EXPECT_TRUE(LogHas(aside.string()));
    EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;

    SettingsStore::SetInt("GetCoins", 5);
    Frames(1);
    EXPECT_EQ(ReadText(aside), text) << "the new save does not touch the kept file";
    // Shows that the file written after the trouble is a normal one that loads again.
    Restart();
    EXPECT_EQ(SettingsStore::GetInt("GetCoins"), 5);
  }
}

TEST_F(SettingsStoreRun, ADirectoryInPlaceOfTheFileIsMovedAsideToo) {
  EndRun();
  // Makes settings.json itself a directory, and one with contents, so it can be neither read as a
  // file nor replaced by a plain rename of a new file over it.
  fs::create_directories(file() / "inside");
  Restart();
  EXPECT_TRUE(fs::is_directory(dataDir() / "settings.json.unreadable-1" / "inside"));
  SettingsStore::SetInt("GetCoins", 1);
  Frames(1);
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("GetCoins"), 1);
}

// A child process saves a table of equal values in a loop and is killed at random moments; every
// kill must leave a file that reads back as one complete table.
TEST_F(SettingsStoreRun, AKillDuringSavingLeavesTheOldOrTheNewTableNeverAMix) {
  constexpr int kKeys = 300;
  auto key = [](int i) { return "Key" + std::to_string(i); };
  for (int i = 0; i < kKeys; ++i) SettingsStore::SetInt(key(i), 0);
  // Saves a first table of zeros and leaves no engine running in this process, so the child's
  // engine is the only one using the directory.
  EndRun();

  // The fixed seed repeats the same delays, up to 15 milliseconds, though where a kill lands still
  // depends on the machine.
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayMicros(0, 15000);
  int lastSeen = 0;
  for (int round = 0; round < 60; ++round) {
    // The child sends one byte through this pipe once its first save is done.
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saved[0]);
      EngineOptions options;
      options.dataDir = dataDir();
      Engine run(options);
      SettingsStore::Install(run);
      // Carries on from the table the previous child left, one higher each time round. The loop
      // has no end of its own; the kill stops it.
      for (int v = SettingsStore::GetInt(key(0)) + 1;; ++v) {
        for (int i = 0; i < kKeys; ++i) SettingsStore::SetInt(key(i), v);
        // One frame is one save, and all keys were given the same value before it, so a file with
        // two different values would be a mix of two saves.
        run.Step(1.0 / 60.0);
        if (saved[1] >= 0) {  // the first save is on disk: the kills may begin
          const char done = 1;
          // Leaves at once, without running the exit handlers and destructors the child inherited
          // from the test program.
          if (write(saved[1], &done, 1) != 1) _exit(3);
          close(saved[1]);
          saved[1] = -1;
        }
      }
    }
    // The parent must drop its own copy of the writing end. Otherwise the read below would wait
    // forever if the child died early, instead of returning 0 and failing the check.
    close(saved[1]);
    // However slow the machine (a sanitizer build under load), the kill comes after the child's
    // first save, at a random moment of the saves that follow.
    char done = 0;
    ASSERT_EQ(read(saved[0], &done, 1), 1) << "round " << round << ": the child died before saving";
    close(saved[0]);
    usleep(static_cast<useconds_t>(delayMicros(rng)));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so nothing is still writing when the file is read or
    // the next child starts, and no zombie is left.
    waitpid(child, &status, 0);

    // With exceptions off, broken JSON gives a discarded value that is not an object, so the check
    // below fails and names the round.
    const auto json = nlohmann::json::parse(ReadText(file()), nullptr, false);
    ASSERT_TRUE(json.is_object()) << "round " << round;
    ASSERT_EQ(json.size(), static_cast<std::size_t>(kKeys)) << "round " << round;
    const int value = json[key(0)].get<int>();
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(json[key(i)], value) << "round " << round << ", " << key(i);
    // If the last round left 40, this child's first save holds 41. The kill comes after that save,
    // so 41 is the least the file may hold.
    EXPECT_GT(value, lastSeen) << "each child saved once at least, and a kill never brings back an older table";
    lastSeen = value;
  }
  EXPECT_GT(lastSeen, 0);
  // Each child loads what the previous kill left, so a file put aside as unreadable would betray a
  // damaged table that a later save had covered up.
  for (const auto& entry : fs::directory_iterator(dataDir()))
    EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
}
