// The data directory as the executable meets it: one copy of the game at a time, and
// --fresh-data emptying only what is the game's.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <sstream>

#include "tests/support/script_harness.hpp"

namespace script_test {
namespace {
namespace fs = std::filesystem;

// A missing or unopenable file reads as an empty string, so a comparison with known contents fails
// instead of throwing. Binary mode keeps the bytes exactly as stored.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class DataDir : public ScriptHarness {
 protected:
  // Starts a copy of the game that plays on for hours, and waits until it has saved.
  pid_t StartLongRun() {
    // The script is written before the fork, so the child only has to start the program. The
    // stored 5 is what the last part of the test looks for once this copy is gone.
    const fs::path script = Write("long.scn", "scene Demo\nstore set Coins 5\nwait 1000000\n");
    const pid_t child = fork();
    if (child == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execl(MD_BINARY, MD_BINARY, "--headless", "--fps", "1", "--data-dir", dataDir_.c_str(), "--script",
            script.c_str(), static_cast<char*>(nullptr));
      // Reached only if execl fails. _exit ends the child at once, so it neither carries on as a
      // second test runner nor flushes output buffers copied from the parent.
      _exit(127);
    }
    // Polls every 10 ms, at most 6000 times, so about 60 seconds plus overhead. Running out of
    // time is not reported here: the caller has to check that settings.json exists.
    for (int i = 0; i < 6000 && !fs::exists(dataDir_ / "settings.json"); ++i) usleep(10000);
    return child;
  }
  static void Kill(pid_t child) {
    // SIGKILL cannot be caught, so the game gets no chance to tidy up. Waiting for the child reaps
    // it and makes sure it has ended before the next run starts.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
  }
};

TEST_F(DataDir, ASecondCopyOnTheSameDirectoryLeavesItAloneUntilTheFirstIsGone) {
  const pid_t first = StartLongRun();
  ASSERT_TRUE(fs::exists(dataDir_ / "settings.json")) << "the first copy never saved";
  const std::string stored = ReadText(dataDir_ / "settings.json");
  // Planted by the test to stand for a half-written save. A second copy that cleaned up before
  // noticing the first would remove it.
  std::ofstream(dataDir_ / "settings.json.tmp") << "the first copy's save under way";

  for (const bool fresh : {false, true}) {
    SCOPED_TRACE(fresh ? "with --fresh-data" : "plain");
    const RunResult r = Run("scene Demo\nstore set Coins 7\n", "", fresh);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "missiondrive: the data directory " + dataDir_.string() + " is in use by another copy of the game\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadText(dataDir_ / "settings.json"), stored) << "the store is untouched";
    EXPECT_TRUE(fs::exists(dataDir_ / "settings.json.tmp")) << "and so is the other copy's save";
  }

  Kill(first);  // kill -9: the lock goes with the process
  // Finding 5 shows that neither refused run stored its 7. This run then stores 7 itself, and the
  // next one reads it back, so the directory is fully usable again.
  const RunResult r = Run("scene Demo\nexpect store Coins 5\nstore set Coins 7\n", "", false);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(Run("scene Demo\nexpect store Coins 7\n", "", false).exitCode, 0);
}

TEST_F(DataDir, FreshDataRefusesADirectoryThatHoldsAnythingButTheGamesFiles) {
  struct Case {
    const char* title;
    const char* stranger;  // a path under the directory
  };
  const Case cases[] = {
      {"a file of the user's", "notes.txt"},
      {"a home directory below it (given a parent of home)", "user/.bashrc"},
      {"a file named almost like the store", "settings.json.bak"},
      {"a folder named almost like a seed run's", "seed-x/notes.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    fs::remove_all(dataDir_);
    fs::create_directories((dataDir_ / c.stranger).parent_path());
    std::ofstream(dataDir_ / c.stranger) << "keep me";
    std::ofstream(dataDir_ / "settings.json") << R"({"Coins": 3})";
    // The script would pass on an emptied store, so exit code 2 can only come from the refusal.
    const RunResult r = Run("scene Demo\nexpect store Coins missing\n", "", true);
    EXPECT_EQ(r.exitCode, 2);
    // rfind with position 0 matches only at the start, which makes this a prefix test. The end of
    // the message, after "it holds", is left open because it differs from case to case.
    EXPECT_EQ(r.err.rfind("missiondrive: refusing to empty " + dataDir_.string() + " for --fresh-data: it holds ", 0),
              0u)
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line";
    EXPECT_EQ(ReadText(dataDir_ / c.stranger), "keep me");
    EXPECT_EQ(ReadText(dataDir_ / "settings.json"), R"({"Coins": 3})") << "nothing at all is removed";
  }

  // Only the game's own files: emptied; a directory not there yet: created.
  fs::remove_all(dataDir_);
  // A directory with something inside under a name of the game's, so emptying has to work
  // recursively and not only on plain files.
  fs::create_directories(dataDir_ / "settings.json.unreadable-2" / "inside");
  fs::create_directories(dataDir_ / "seed-12" / "inside");  // a run of --autoplay --seeds
  for (const char* name : {"settings.json", "settings.json.tmp", "settings.json.unreadable-1", "analytics.jsonl",
                           "analytics.jsonl.1", "controls.json"})
    std::ofstream(dataDir_ / name) << R"({"Coins": 3})";
  RunResult r = Run("scene Demo\nexpect store Coins missing\n", "", true);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  // Only the lock file may stay behind.
  for (const auto& entry : fs::directory_iterator(dataDir_))
    EXPECT_EQ(entry.path().filename(), "missiondrive.lock") << "left behind: " << entry.path();
  fs::remove_all(dataDir_);
  r = Run("scene Demo\nstore set Coins 1\n", "", true);
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
}  // namespace script_test
