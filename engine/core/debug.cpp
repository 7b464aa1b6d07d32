/*
 * Passes each logged line through Keep, which prints it when verbose, tells the observer and the
 * writer, and then stores it in a process-wide list.
 */
#include "engine/core/debug.hpp"

#include <cstdio>

#include "engine/core/printable.hpp"

namespace engine {
namespace {
std::vector<std::string> g_lines;
std::function<void(const std::string&)> g_observer;
std::function<void(const std::string&)> g_writer;
bool g_verbose = false;

// With 2000 lines stored, the first 1000 go and the new one makes 1001.
void Keep(std::string line) {
  if (g_verbose) std::fprintf(stderr, "%s\n", EscapeControls(line).c_str());
  if (g_observer) g_observer(line);
  if (g_writer) g_writer(line);
  // Dropping the older half at once keeps the cost per line constant.
  if (g_lines.size() >= 2 * Debug::kKeptLines)
    g_lines.erase(g_lines.begin(), g_lines.begin() + static_cast<std::ptrdiff_t>(Debug::kKeptLines));
  g_lines.push_back(std::move(line));
}
}  // namespace

void Debug::Log(const std::string& line) { Keep(line); }
void Debug::LogWarning(const std::string& line) { Keep("Warning: " + line); }
void Debug::LogError(const std::string& line) { Keep("Error: " + line); }
// This is the live list: a later log call can move or drop its lines, so copy what must last.
const std::vector<std::string>& Debug::Lines() { return g_lines; }
void Debug::SetVerbose(bool verbose) { g_verbose = verbose; }
// The observer, the writer and the verbose flag stay as they are.
void Debug::Clear() { g_lines.clear(); }
void Debug::SetObserver(std::function<void(const std::string&)> observer) { g_observer = std::move(observer); }
void Debug::SetWriter(std::function<void(const std::string&)> writer) { g_writer = std::move(writer); }

}  // namespace engine
