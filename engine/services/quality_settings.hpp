#pragma once
// The graphics quality level of the run: 0 "Low", 1 "High" (the default). The renderer reads it.
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"

namespace engine {

class Engine;

class QualitySettings : public EngineSystem {
 public:
  static QualitySettings& Install(Engine& engine);

  // Out-of-range levels are clamped to the nearest one.
  static void SetQualityLevel(int level);
  static int GetQualityLevel();
  static const std::vector<std::string>& names();

 private:
  int level_ = 1;
};

}  // namespace engine
