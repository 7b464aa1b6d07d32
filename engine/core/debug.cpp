#include "engine/core/debug.hpp"

#include <cstdio>

namespace engine {
namespace {
std::vector<std::string> g_lines;
bool g_verbose = false;

void Keep(std::string line) {
  if (g_verbose) std::fprintf(stderr, "%s\n", line.c_str());
  g_lines.push_back(std::move(line));
}
}  // namespace

void Debug::Log(const std::string& line) { Keep(line); }
void Debug::LogWarning(const std::string& line) { Keep("Warning: " + line); }
void Debug::LogError(const std::string& line) { Keep("Error: " + line); }
const std::vector<std::string>& Debug::Lines() { return g_lines; }
void Debug::SetVerbose(bool verbose) { g_verbose = verbose; }
void Debug::Clear() { g_lines.clear(); }

}  // namespace engine
