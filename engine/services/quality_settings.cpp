/*
 * Keeps the run's quality level in the engine system of the current run, installed once, and
 * serves it through static calls.
 */
#include "engine/services/quality_settings.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/services/service_access.hpp"

namespace engine {

QualitySettings& QualitySettings::Install(Engine& engine) {
  if (auto* existing = engine.GetSystem<QualitySettings>()) return *existing;
  return *engine.AddSystem<QualitySettings>();
}

void QualitySettings::SetQualityLevel(int level) {
  // With two names the range is 0 to 1: 5 becomes 1 and -3 becomes 0. Adding a name widens it.
  detail::CurrentSystem<QualitySettings>().level_ = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
}

int QualitySettings::GetQualityLevel() { return detail::CurrentSystem<QualitySettings>().level_; }

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> levels{"Low", "High"};
  return levels;
}

}  // namespace engine
