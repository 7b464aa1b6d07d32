#pragma once
// Runs the missiondrive executable on scenario scripts written to a temporary directory, the way
// tools outside the project use it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace script_test {

struct RunResult {
  int exitCode = -1;
  std::string out, err;
  std::vector<std::string> outLines() const;
  std::string lastLine() const;
};

class ScriptHarness : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `text` to a file in the temporary directory and returns its path.
  std::filesystem::path Write(const std::string& name, const std::string& text);
  // Runs a script (written as script.scn) on the data directory; `fresh` empties it first.
  RunResult Run(const std::string& script, const std::string& extraArgs = "", bool fresh = true);
  // Runs the executable with exactly these arguments.
  RunResult RunArgs(const std::string& args);

  std::filesystem::path dir_;
  std::filesystem::path dataDir_;
};

}  // namespace script_test
