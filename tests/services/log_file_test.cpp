/*
 * Exercises app::LogFile and app::WindowLog on real files under a fresh temporary data directory.
 * The tests that inspect a log let the object writing it go out of scope first, then read the file
 * back whole, so they see what a finished run leaves on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/log_file.hpp"
#include "engine/core/debug.hpp"
#include "tests/support/fresh_run.hpp"

namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using LogFileRun = testing_support::FreshRun;

}  // namespace

TEST_F(LogFileRun, KeepsTheLastTwoRunsAndEscapesControlBytes) {
  const fs::path dir = dataDir() / "state";
  // Each pass builds a new LogFile on the same folder, which stands for one program start. The
  // third start has to move "second" to the .1 file and drop "first".
  for (const char* run : {"first", "second", "third"}) {
    app::LogFile log(dir);
    ASSERT_EQ(log.error(), "");
    log.Write(std::string(run) + " run\x1b[2J");
  }
  const std::string latest = Read(dir / "missiondrive.log");
  const std::string before = Read(dir / "missiondrive.log.1");
  EXPECT_EQ(latest.rfind("missiondrive ", 0), 0u) << "a heading with the version";
  // The doubled backslash makes this the four visible characters \x1b, where the text written
  // above held a single escape byte.
  EXPECT_NE(latest.find("third run\\x1b[2J\n"), std::string::npos) << latest;
  EXPECT_NE(before.find("second run"), std::string::npos) << before;
  EXPECT_EQ(latest.find("first"), std::string::npos);
  EXPECT_EQ(before.find("first"), std::string::npos) << "only two runs are kept";
}

TEST_F(LogFileRun, ARunThatLogsWithoutEndStopsAtTheBound) {
  const fs::path dir = dataDir() / "state";
  {
    app::LogFile log(dir);
    const std::string line(1000, 'x');
    // Offers about 3 MB in all; the 100 bytes of slack below leave room for the closing notice.
    for (int i = 0; i < 3000; ++i) log.Write(line);
  }
  const std::string text = Read(dir / "missiondrive.log");
  EXPECT_LE(text.size(), app::LogFile::kMaxBytes + 100);
  EXPECT_NE(text.find("the log of this run is full"), std::string::npos);
}

TEST_F(LogFileRun, TheWindowsLogTakesEveryDebugLineIntoTheStateFolder) {
  const fs::path state = dataDir() / "xdg-state";
  ::setenv("XDG_STATE_HOME", state.c_str(), 1);
  {
    // Must be built after XDG_STATE_HOME is set, and dies at the closing brace, so the later Debug
    // line has to stay out of the file.
    const app::WindowLog log(stderr);
    engine::Debug::LogWarning("The level file could not be read");
  }
  engine::Debug::Log("after the window closed");
  ::unsetenv("XDG_STATE_HOME");
  const std::string text = Read(state / "missiondrive" / "missiondrive.log");
  EXPECT_NE(text.find("Warning: The level file could not be read\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("after the window closed"), std::string::npos);
}

TEST_F(LogFileRun, AFolderThatCannotHoldTheLogIsReportedNotFatal) {
  // A regular file cannot have children, so creating "deeper" fails whatever the user's
  // permissions are.
  const fs::path blocker = dataDir() / "not-a-folder";
  std::ofstream(blocker) << "a file where the folder would go";
  app::LogFile log(blocker / "deeper");
  EXPECT_NE(log.error(), "");
  log.Write("goes nowhere, and does not crash");
}
