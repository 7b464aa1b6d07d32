/*
 * Carries a scenario script from text to exit code. RunScript and RunScriptFile both lead to
 * RunScriptIn, which compiles the whole text, settles the levels folder and only then hands the
 * commands to a Runner. The Runner starts a program run, executes the commands in order against
 * its engine and frame loop, and stops at the first outcome that is not Done. One Record and one
 * count of passed checks span the whole script, while the engine and loop are replaced at each
 * restart.
 */
#include "engine/script/script_runner.hpp"

#include <cstdio>
#include <exception>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/headless_loop.hpp"
#include "engine/core/printable.hpp"
#include "engine/core/time.hpp"
#include "engine/script/script_actions.hpp"
#include "engine/script/script_args.hpp"
#include "engine/script/script_command.hpp"
#include "engine/script/script_dump.hpp"
#include "engine/script/script_record.hpp"
#include "engine/services/input.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/services/text_file.hpp"

namespace engine::script {
namespace {

constexpr std::size_t kMaxScriptBytes = 4u << 20;  // thousands of times the longest real script

// Executes one compiled script. The options and both streams are held by reference, so they must
// outlive the Runner.
class Runner {
 public:
  Runner(std::string name, std::filesystem::path levels, const RunnerOptions& options, std::ostream& out,
         std::ostream& err)
      : name_(std::move(name)), levels_(std::move(levels)), options_(options), out_(out), err_(err) {}

  int Run(const std::vector<Command>& commands) {
    std::size_t first = 0;
    // ReadLevels has already checked this command and its folder went to the constructor, so here
    // it is only traced and skipped.
    if (!commands.empty() && commands.front().kind == CommandKind::Levels) {
      Trace(commands.front());
      first = 1;
    }
    StartProgram();
    if (first < commands.size() && commands[first].kind == CommandKind::Scene) {
      // A test that starts inside a level never builds the first scene.
      Trace(commands[first]);
      // Opening the scene is not a check: it adds nothing to the passed count, but a failure here
      // ends the script like any other.
      Outcome opened = LoadScene(commands[first].name);
      if (opened.kind != Outcome::Done) return Finish(commands[first], opened);
      ++first;
    } else {
      OpenFirstScene();
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
      Outcome outcome = Execute(commands[i]);
      if (outcome.kind != Outcome::Done) return Finish(commands[i], outcome);
    }
    EndProgram();
    out_ << passed_ << " passed, 0 failed" << std::endl;
    return kPassed;
  }

  // The engine is still set here only if an exception left Run early; the program then gets its
  // shutdown while the stack unwinds. After a normal end EndProgram has cleared the pointer, so
  // nothing is shut down twice.
  ~Runner() {
    if (engine_) EndProgram();
  }

 private:
  void StartProgram() {
    engine_ = options_.startRun(levels_);
    // The loop is built on this very engine, so each new engine needs a new loop.
    loop_.emplace(*engine_, options_.fps);
  }

  // Program end: quit handlers run and the store is written.
  void EndProgram() {
    // The order matters. Shutdown goes first so that what quit handlers log or show is still
    // recorded; EndRun then copies the run's shows and URLs while the engine exists; the loop goes
    // before the engine it was built on.
    engine_->Shutdown();
    record_.EndRun();
    loop_.reset();
    engine_.reset();
  }

  void OpenFirstScene() {
    const std::string first = engine_->SceneNameAt(0);
    // With no scene name at build index 0 the run simply goes on without a loaded scene.
    if (!first.empty()) engine_->LoadSceneNow(first);
  }

  // Ends the program before printing, so the verdict follows whatever the shutdown writes. A
  // script error goes to the error stream without a count; a failed check goes to the output
  // stream with one.
  int Finish(const Command& at, const Outcome& outcome) {
    EndProgram();
    if (outcome.kind == Outcome::Error) {
      err_ << name_ << ":" << at.line << ": " << outcome.error << std::endl;
      return kScriptError;
    }
    out_ << name_ << ":" << at.line << ": expected " << outcome.expected << ", found " << outcome.found << "\n"
         << passed_ << " passed, 1 failed" << std::endl;
    return kFailed;
  }

  void Trace(const Command& c, const char* note = nullptr) {
    if (!options_.verbose) return;
    char clock[32];
    std::snprintf(clock, sizeof clock, " %.2fs", Time::unscaledTime);
    err_ << "[" << name_ << ":" << c.line << clock << "] " << EscapeControls(c.source);
    if (note) err_ << "  -- " << note;
    err_ << std::endl;
  }

  Outcome Expect(const Command& c) {
    CheckResult result = Evaluate(c.check, record_);
    // A failing check returns before the trace, so verbose output shows only checks that passed;
    // Finish reports the other.
    if (!result.ok) return Outcome::Fail(result.expected, result.found);
    ++passed_;
    Trace(c, "ok");
    return {};
  }

  // Checks first and advances afterwards, so a condition that already holds passes after 0 frames.
  // If FramesFor allows 120 frames, the check is evaluated up to 121 times, the last time after
  // frame 120. On a timeout the values reported are those of that last evaluation.
  Outcome Until(const Command& c) {
    const std::int64_t allowed = loop_->FramesFor(c.seconds);
    for (std::int64_t frame = 0;; ++frame) {
      CheckResult result = Evaluate(c.check, record_);
      if (result.ok) {
        ++passed_;
        const std::string note = "ok after " + std::to_string(frame) + " frames";
        Trace(c, note.c_str());
        return {};
      }
      if (frame >= allowed) return Outcome::Fail(result.expected, result.found);
      loop_->Frame();
    }
  }

  // Opens the first scene even when the script itself began with a scene command; a script that
  // wants another one must ask for it again. The levels folder, the record and the passed count
  // carry over.
  Outcome Restart() {
    EndProgram();
    StartProgram();
    OpenFirstScene();
    return {};
  }

  Outcome Execute(const Command& c) {
    // Expect and Until write their own trace once the result is known.
    if (c.kind != CommandKind::Expect && c.kind != CommandKind::Until) Trace(c);
    switch (c.kind) {
      case CommandKind::Scene: return LoadScene(c.name);
      case CommandKind::Wait: loop_->Advance(c.seconds); return {};
      case CommandKind::Frames: loop_->Frames(c.frames); return {};
      case CommandKind::Until: return Until(c);
      case CommandKind::Expect: return Expect(c);
      case CommandKind::Click: return Click(c.name);
      case CommandKind::Key:
        Input::QueueKeyPress(c.key);
        // The press is only queued above; running a frame now lets the game react before the next
        // command is executed.
        loop_->Frame();
        return {};
      // Held keys and controls change state without running a frame. The game meets the change
      // when a later command advances the loop, so several can be set for the same frame.
      case CommandKind::KeyDown: Input::SetKeyHeld(c.key, true); return {};
      case CommandKind::KeyUp: Input::SetKeyHeld(c.key, false); return {};
      case CommandKind::HoldOn: Input::SetDriveControl(c.control, true); return {};
      case CommandKind::Release: Input::SetDriveControl(c.control, false); return {};
      case CommandKind::Push: Input::SetDriveAmount(c.control, c.amount); return {};
      case CommandKind::Press: return PressHold(c.name, true);
      case CommandKind::LetGo: return PressHold(c.name, false);
      case CommandKind::Hold:
        Input::SetDriveControl(c.control, true);
        loop_->Advance(c.seconds);
        // No frame runs after the release, so the game sees it only once a later command advances
        // the loop.
        Input::SetDriveControl(c.control, false);
        return {};
      case CommandKind::Swipe:
        Input::QueueSwipe(c.swipe);
        loop_->Frame();
        return {};
      case CommandKind::Teleport: return Teleport(c.placement);
      case CommandKind::Velocity: return SetVelocity(c.name, c.vector);
      case CommandKind::Scroll: return Scroll(c.name, c.amount);
      case CommandKind::Touches: Input::SetTouchCount(c.value); return {};
      case CommandKind::Levels: return {};  // read before the run started
      case CommandKind::Damage: return Damage(c.name, c.amount);
      case CommandKind::StoreSet: SettingsStore::SetInt(c.name, c.value); return {};
      case CommandKind::Ads: return SetAdFill(c.network, c.fill);
      case CommandKind::CloseAd: return CloseAd();
      case CommandKind::Restart: return Restart();
      case CommandKind::Mark: record_.Mark(); return {};
      case CommandKind::Dump: out_ << DumpState(record_).dump(2) << std::endl; return {};
    }
    return {};
  }

  std::string name_;
  std::filesystem::path levels_;
  const RunnerOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<Engine> engine_;
  std::optional<HeadlessLoop> loop_;
  // Owned by the Runner and not by a program run, so it is already collecting when the first
  // engine starts and keeps its contents through a restart.
  Record record_;
  int passed_ = 0;
};

// A script's `levels DIR`, relative to its folder; the line must come before every other command.
bool ReadLevels(const std::string& name, const std::filesystem::path& base, const std::vector<Command>& commands,
                std::filesystem::path& levels, std::ostream& err) {
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& c = commands[i];
    if (c.kind != CommandKind::Levels) continue;
    // This also refuses a second levels line, since only index 0 is accepted.
    if (i > 0) {
      err << name << ":" << c.line << ": levels DIR must come before every other command" << std::endl;
      return false;
    }
    // An absolute path in the script replaces the base altogether; with an empty base the name is
    // relative to the working directory.
    levels = base / c.name;
    std::error_code ec;
    // The overload with an error code doesn't throw, so a path that can't be examined is reported
    // like a folder that isn't there.
    if (!std::filesystem::is_directory(levels, ec)) {
      err << name << ":" << c.line << ": no folder " << Quote(levels.string())
          << " (a levels folder is relative to the script's own)" << std::endl;
      return false;
    }
  }
  return true;
}

// Reads every line into commands; the first bad line is reported and nothing runs.
std::optional<std::vector<Command>> Compile(const std::string& name, const std::string& text, std::ostream& err) {
  ParsedScript parsed = ParseScript(text);
  // Must be tested before the lines are used: after an error they hold only what came before the
  // bad line.
  if (parsed.error) {
    err << name << ":" << parsed.error->line << ": " << parsed.error->message << std::endl;
    return std::nullopt;
  }
  std::vector<Command> commands;
  for (const Line& line : parsed.lines) {
    std::string error;
    auto command = ParseCommand(line, error);
    if (!command) {
      err << name << ":" << line.number << ": " << error << std::endl;
      return std::nullopt;
    }
    commands.push_back(std::move(*command));
  }
  return commands;
}

// Returns the exit code for all ways a script can end. Nothing starts until the commands and the
// levels folder have been accepted.
int RunScriptIn(const std::string& name, const std::filesystem::path& base, const std::string& text,
                const RunnerOptions& options, std::ostream& out, std::ostream& err) {
  auto commands = Compile(name, text, err);
  if (!commands) return kScriptError;
  std::filesystem::path levels;
  if (!ReadLevels(name, base, *commands, levels, err)) return kScriptError;
  try {
    // Built inside the try block so that its destructor has ended the program before the handler
    // prints why the run stopped.
    Runner runner(name, levels, options, out, err);
    return runner.Run(*commands);
  } catch (const std::exception& e) {
    err << name << ": the run stopped: " << EscapeControls(e.what()) << std::endl;
    return kScriptError;
  }
}

}  // namespace

int RunScript(const std::string& name, const std::string& text, const RunnerOptions& options, std::ostream& out,
              std::ostream& err) {
  return RunScriptIn(name, {}, text, options, out, err);
}

int RunScriptFile(const std::filesystem::path& file, const RunnerOptions& options, std::ostream& out,
                  std::ostream& err) {
  std::string error;
  const auto text = files::ReadAll(file, kMaxScriptBytes, error);
  if (!text) {
    err << "missiondrive: cannot read script " << EscapeControls(file.string()) << ": " << error << std::endl;
    return kScriptError;
  }
  // The escaped path serves as the name in messages, while the real parent folder is the base for
  // levels: for tests/jump.txt, levels maps means tests/maps.
  return RunScriptIn(EscapeControls(file.string()), file.parent_path(), *text, options, out, err);
}

}  // namespace engine::script
