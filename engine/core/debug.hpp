#pragma once
// The debug log: the latest lines of the run are kept in order (a bounded window: a run that
// lasts for days must not grow with it), every line goes to the observer (the script harness
// keeps what its checks need) and, when the run is verbose, to standard error with its control
// bytes escaped.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Debug {
 public:
  // At least this many of the latest lines are kept, never more than twice as many.
  static constexpr std::size_t kKeptLines = 1000;

  static void Log(const std::string& line);
  static void LogWarning(const std::string& line);  // kept with a "Warning: " prefix
  static void LogError(const std::string& line);    // kept with an "Error: " prefix

  // The latest lines, oldest first.
  static const std::vector<std::string>& Lines();
  static void SetVerbose(bool verbose);
  static void Clear();
  // Process-wide; sees every line as it is logged (nullptr: none).
  static void SetObserver(std::function<void(const std::string&)> observer);
  // Process-wide too, beside the observer: where a window's run keeps its log file (nullptr: none).
  static void SetWriter(std::function<void(const std::string&)> writer);
};

}  // namespace engine
