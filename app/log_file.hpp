#pragma once
// The game window's log file, for a player to attach to a report: every debug line of the run,
// its control bytes escaped. It lives in $XDG_STATE_HOME/missiondrive (else
// ~/.local/state/missiondrive); each start moves the previous run's file aside to
// missiondrive.log.1, so the last two runs are kept, and a run writes at most kMaxBytes.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The folder of the log file; nullopt when neither XDG_STATE_HOME nor HOME gives one.
std::optional<std::filesystem::path> DefaultStateDir();

class LogFile {
 public:
  static constexpr std::size_t kMaxBytes = 1 << 20;
  static constexpr const char* kName = "missiondrive.log";

  // Opens `dir`/missiondrive.log for this run after moving the last one aside; an empty error
  // when it could be opened, else why not (the game then runs without a log file).
  explicit LogFile(const std::filesystem::path& dir);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  const std::string& error() const { return error_; }
  // One line; past kMaxBytes a last line says the rest was left out.
  void Write(const std::string& line);

 private:
  std::FILE* file_ = nullptr;
  std::size_t written_ = 0;
  bool full_ = false;
  std::string error_;
};

// Sends the debug log of this process to a LogFile in DefaultStateDir() until the result is
// destroyed; a log that cannot be opened is left out with one warning line on `err`.
class WindowLog {
 public:
  explicit WindowLog(std::FILE* err);
  ~WindowLog();
  WindowLog(const WindowLog&) = delete;
  WindowLog& operator=(const WindowLog&) = delete;

 private:
  std::optional<LogFile> file_;
};

}  // namespace app
