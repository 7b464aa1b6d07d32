/*
 * Keeps the log of a window run. WindowLog picks the directory, opens a LogFile there and routes
 * the lines of engine::Debug into it until it is destroyed. LogFile keeps one older log beside the
 * current one and stops at a size limit. Failing to open the log costs one message on `err`, and
 * the run goes on without it.
 */
#include "app/log_file.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "app/help_text.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/printable.hpp"

namespace app {
namespace fs = std::filesystem;

std::optional<fs::path> DefaultStateDir() {
  // Relative values are to be ignored, as for the data directory.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && fs::path(state).is_absolute())
    return fs::path(state) / "missiondrive";
  if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
    return fs::path(home) / ".local" / "state" / "missiondrive";
  return std::nullopt;
}

LogFile::LogFile(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path path = dir / kName;
  // Only a regular file of the game's is moved aside; anything else of that name stays put.
  if (fs::is_regular_file(fs::symlink_status(path, ec))) fs::rename(path, dir / (std::string(kName) + ".1"), ec);
  // Mode "w" empties a file that could not be renamed, so the log still starts afresh.
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error_ = engine::EscapeControls(path.string()) + ": " + std::strerror(errno);
    return;
  }
  // Stays empty if gmtime_r fails; the first line is then written without a time.
  char started[32] = "";
  const std::time_t now = std::time(nullptr);
  if (std::tm utc{}; gmtime_r(&now, &utc)) std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S UTC", &utc);
  Write(std::string("missiondrive ") + Version() + ", started " + started);
}

LogFile::~LogFile() {
  if (file_) std::fclose(file_);
}

void LogFile::Write(const std::string& line) {
  if (!file_ || full_) return;
  const std::string text = engine::EscapeControls(line) + "\n";
  // Counts the escaped text with its newline. Once full, even a shorter line is dropped, so the
  // log has no gaps before its closing note, which itself may go past the limit.
  if (written_ + text.size() > kMaxBytes) {
    full_ = true;
    std::fputs("(the log of this run is full: later lines are left out)\n", file_);
  } else {
    std::fputs(text.c_str(), file_);
    written_ += text.size();
  }
  // A crash must not take the last lines with it.
  std::fflush(file_);
}

WindowLog::WindowLog(std::FILE* err) {
  const auto dir = DefaultStateDir();
  if (!dir) {
    std::fprintf(err, "missiondrive: no log file (set XDG_STATE_HOME or HOME)\n");
    return;
  }
  file_.emplace(*dir);
  if (!file_->error().empty()) {
    std::fprintf(err, "missiondrive: no log file: %s\n", file_->error().c_str());
    file_.reset();
    return;
  }
  // The writer holds `this`, so the object must stay in place until its destructor clears the
  // writer.
  engine::Debug::SetWriter([this](const std::string& line) { file_->Write(line); });
}

// The body runs before file_ is destroyed, so no line can reach a closed file.
WindowLog::~WindowLog() { engine::Debug::SetWriter(nullptr); }

}  // namespace app
