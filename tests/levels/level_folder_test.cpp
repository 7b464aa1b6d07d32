// An authoring folder of level files as `--check-levels` and `--levels` meet it: every entry that
// looks like a level file is checked or refused and counted, however it is made; any number of
// large files is checked in the memory of one; a level is read when it is played.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/debug.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level_file/embedded_levels.hpp"
#include "game/level_file/level_catalog.hpp"
#include "tests/support/authoring_folder.hpp"
#include "tests/support/game_run.hpp"
#include "tests/support/script_harness.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testing_support::BuiltInLevel;
using testing_support::WriteFile;

int BuiltInCount() { return static_cast<int>(game::level_file::EmbeddedLevels().size()); }

std::string Counts(int checked, int sound, int refused) {
  return std::to_string(checked) + " level files checked, " + std::to_string(sound) + " sound, " +
         std::to_string(refused) + " refused\n";
}

class LevelFolder : public script_test::ScriptHarness {
 protected:
  void SetUp() override {
    ScriptHarness::SetUp();
    folder = dir_ / "levels";
    fs::create_directories(folder);
  }
  fs::path folder;
};

TEST_F(LevelFolder, EveryEntryNamedLikeALevelFileIsCheckedOrRefusedAndCounted) {
  fs::create_directories(folder / "1.json" / "inside");       // a directory
  ASSERT_EQ(::mkfifo((folder / "3.json").c_str(), 0600), 0);  // a pipe nobody writes: never waited on
  fs::create_symlink("/dev/zero", folder / "4.json");         // endless
  WriteFile(folder / "12.json", std::string((1 << 20) + 1, ' '));
  json sound = BuiltInLevel("2.json");
  WriteFile(folder / "13.json", sound.dump());
  fs::create_symlink(folder / "13.json", folder / "14.json");  // a link to a sound file is read through
  WriteFile(folder / "notes.txt", "not a level file");

  const auto r = RunArgs("--check-levels " + folder.string());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err,
            "1.json: cannot be read (it is a directory, not a regular file)\n"
            "12.json: cannot be read (larger than 1 MB)\n"
            "3.json: cannot be read (it is a named pipe, not a regular file)\n"
            "4.json: cannot be read (it is a device, not a regular file)\n");
  EXPECT_EQ(r.out, Counts(BuiltInCount() + 3, BuiltInCount() - 3 + 2, 4));
}

// The memory of a check does not grow with the number of files: each is read, checked and let go.
TEST_F(LevelFolder, ManyLargeFilesAreCheckedInTheMemoryOfOne) {
  json heavy = BuiltInLevel("1.json");
  for (int i = static_cast<int>(heavy["objects"].size()); i < 2000; ++i)
    heavy["objects"].push_back({{"kind", "prop"},
                                {"name", "Crate" + std::to_string(i)},
                                {"at", {-100 + i % 50, 250 + i / 50}},
                                {"color", {0.5, 0.5, 0.5}}});
  const std::string text = heavy.dump();
  auto peak = [] {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);  // the largest child so far, in KB
    return usage.ru_maxrss;
  };
  // Under AddressSanitizer freed memory is held back for a while (its quarantine), which would
  // look like memory kept; elsewhere the setting means nothing.
  const char* asan = std::getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":quarantine_size_mb=0").c_str(), 1);
  WriteFile(folder / "Heavy1.json", text);
  ASSERT_EQ(RunArgs("--check-levels " + folder.string()).exitCode, 0);
  const long one = peak();
  for (int n = 2; n <= 100; ++n) WriteFile(folder / ("Heavy" + std::to_string(n) + ".json"), text);
  const auto r = RunArgs("--check-levels " + folder.string());
  EXPECT_EQ(r.out, Counts(BuiltInCount() + 100, BuiltInCount() + 100, 0)) << r.err;
  EXPECT_LT(peak() - one, 20 * 1024) << "KB more for 100 files than for one";
}

TEST_F(LevelFolder, AFolderOfMoreLevelFilesThanItMayHoldIsRefusedInOneLine) {
  const int most = static_cast<int>(game::level_file::kMaxFolderLevelFiles);
  for (int n = 0; n < most; ++n) WriteFile(folder / std::string("L").append(std::to_string(n)).append(".json"), "");
  EXPECT_EQ(RunArgs("--check-levels " + folder.string()).out, Counts(BuiltInCount() + most, BuiltInCount(), most))
      << "as many as it may hold: each one read";
  WriteFile(folder / "Last.json", "");
  const auto r = RunArgs("--check-levels " + folder.string());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, folder.string() + ": holds more than " + std::to_string(most) +
                       " level files (*.json), more than a folder may hold; none of them is read\n");
  EXPECT_EQ(r.out, Counts(BuiltInCount(), BuiltInCount(), 1)) << "the built-in levels are checked still";
}

using LevelsPlayed = testing_support::AuthoringFolder;

// A level is read from its file when it is played: an author's edit shows at the next play, and
// an edit that breaks the file is refused in one line with the menu back.
TEST_F(LevelsPlayed, ALevelIsReadFromItsFileWhenItIsPlayed) {
  json first = BuiltInLevel("1.json");
  first["settings"]["Level_clockTime"] = 45;
  WriteFile(levels / "1.json", first.dump());
  config.levelsDir = levels;
  Restart();

  first["settings"]["Level_clockTime"] = 50;
  WriteFile(levels / "1.json", first.dump());
  ASSERT_TRUE(engine().LoadSceneNow("1"));
  Frames(1);
  EXPECT_EQ(engine::FindObjectOfType<game::GameManagerScript>()->Level_clockTime, 50);

  WriteFile(levels / "1.json", "{ broken");
  engine::Debug::Clear();
  engine().LoadSceneNow("1");
  Frames(2);
  EXPECT_EQ(engine().activeScene()->name(), engine().SceneNameAt(0));
  EXPECT_EQ(engine::FindObjectOfType<game::GameManagerScript>(), nullptr);
  Wait(1);
  EXPECT_TRUE(Active("MMPanel")) << "the menu at its main panel, as the way back from a level";
  int refusals = 0;
  for (const auto& line : engine::Debug::Lines())
    refusals += line.rfind("Warning: Level left out: 1.json: not valid JSON", 0) == 0 ? 1 : 0;
  EXPECT_EQ(refusals, 1);
}

}  // namespace
