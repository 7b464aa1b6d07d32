#pragma once
// Runs a scenario script on the headless backend.
//
// The run starts a program run, opens the scene at build index 0 (or, when the script's first
// command is `scene NAME`, that scene instead), then executes the commands in order:
//   - every `expect` and every `until` counts as one check;
//   - a check that fails (or a `click`, `teleport` or `damage` that cannot act) prints
//     `FILE:LINE: expected ..., found ...` and `N passed, 1 failed`, and the script stops: exit 1;
//   - a line that is not a command of the language, or has a bad argument, prints
//     `FILE:LINE: ...`: exit 2 (form errors are found before anything runs);
//   - otherwise `N passed, 0 failed` comes last: exit 0.
// A first line `levels DIR` names a folder of level files (relative to the script's own folder)
// that every program run of the script reads over the game's.
// The run ends as the program would (quit handlers, store written) whatever the outcome.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace engine::script {

enum ExitCode { kPassed = 0, kFailed = 1, kScriptError = 2 };

// Starts a fresh program run, with a script's own folder of level files over the others (empty:
// none).
using StartRun = std::function<std::unique_ptr<Engine>(const std::filesystem::path& levels)>;

struct RunnerOptions {
  int fps = 60;
  bool verbose = false;  // trace each command on the error stream
  // Starts a fresh program run on the script's data directory (again for each `restart`).
  StartRun startRun;
};

// Reads and runs the script file; a missing or unreadable file is a script error.
int RunScriptFile(const std::filesystem::path& file, const RunnerOptions& options, std::ostream& out,
                  std::ostream& err);
// Runs script text; `name` stands for the file in messages, and a `levels DIR` is relative to
// the working directory.
int RunScript(const std::string& name, const std::string& text, const RunnerOptions& options, std::ostream& out,
              std::ostream& err);

}  // namespace engine::script
