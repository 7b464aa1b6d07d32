/*
 * Runs the program as a separate process on scenario scripts and captures its exit code and
 * output. Each test has a temporary directory for the script, the data directory and the two
 * output files. Run writes the script and builds the arguments, RunArgs passes them through the
 * shell, and the output is read back after the process ends.
 */
#include "tests/support/script_harness.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace script_test {
namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Wraps text in single quotes so the shell takes it literally. A single quote cannot stand inside
// them, so it closes the string, adds an escaped quote and reopens: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

std::vector<std::string> RunResult::outLines() const {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string RunResult::lastLine() const {
  auto lines = outLines();
  return lines.empty() ? "" : lines.back();
}

void ScriptHarness::SetUp() {
  std::random_device rd;
  dir_ = fs::temp_directory_path() / ("md-script-" + std::to_string(rd()) + std::to_string(rd()));
  dataDir_ = dir_ / "data";
  fs::create_directories(dataDir_);
}

void ScriptHarness::TearDown() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

fs::path ScriptHarness::Write(const std::string& name, const std::string& text) {
  const fs::path file = dir_ / name;
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // the program opens it.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

RunResult ScriptHarness::Run(const std::string& script, const std::string& extraArgs, bool fresh) {
  const fs::path file = Write("script.scn", script);
  std::string args =
      "--headless --data-dir " + ShellQuote(dataDir_.string()) + " --script " + ShellQuote(file.string());
  if (fresh) args += " --fresh-data";
  // These go in unquoted and the shell splits them, so a caller must quote a value that contains
  // spaces.
  if (!extraArgs.empty()) args += " " + extraArgs;
  return RunArgs(args);
}

RunResult ScriptHarness::RunArgs(const std::string& args) {
  const fs::path out = dir_ / "stdout.txt";
  const fs::path err = dir_ / "stderr.txt";
  // Input comes from /dev/null, so a program that reads it meets end of file instead of waiting.
  const std::string command = ShellQuote(MD_BINARY) + " " + args + " >" + ShellQuote(out.string()) + " 2>" +
                              ShellQuote(err.string()) + " </dev/null";
  const int status = std::system(command.c_str());
  RunResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = Slurp(out);
  result.err = Slurp(err);
  return result;
}

}  // namespace script_test
