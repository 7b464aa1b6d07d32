#pragma once
// The debug log: every line of the run is kept in order (the harness checks them) and printed
// to standard error when the run is verbose.
#include <string>
#include <vector>

namespace engine {

class Debug {
 public:
  static void Log(const std::string& line);
  static void LogWarning(const std::string& line);  // kept with a "Warning: " prefix
  static void LogError(const std::string& line);    // kept with an "Error: " prefix

  static const std::vector<std::string>& Lines();
  static void SetVerbose(bool verbose);
  static void Clear();
};

}  // namespace engine
