/*
 * Logs a settings fault and repeats it on standard error when no engine is current or its verbose
 * option is off.
 */
#include "game/ads/settings_problem.hpp"

#include <cstdio>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"

namespace game {

void ReportSettingsProblem(const std::string& line) {
  engine::Debug::LogError(line);
  const bool verbose = engine::Engine::HasCurrent() && engine::Engine::Current().options().verbose;
  if (!verbose) std::fprintf(stderr, "Error: %s\n", line.c_str());
}

}  // namespace game
