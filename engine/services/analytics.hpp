#pragma once
// The game's two analytics services. The first takes an event name with one parameter name and a
// text value, the second a custom event name. Every event is kept in order for the run and
// appended as one JSON line (service, name, parameter, value) to <dataDir>/analytics.jsonl.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"

namespace engine {

class Engine;

struct AnalyticsEvent {
  int service = 1;  // 1: name + parameter + value; 2: custom event name only
  std::string name, parameter, value;
  friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

class Analytics : public EngineSystem {
 public:
  Analytics() = default;
  explicit Analytics(std::filesystem::path dataDir);

  static Analytics& Install(Engine& engine);

  static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
  static void CustomEvent(const std::string& name);
  // The events of this run, in order.
  static const std::vector<AnalyticsEvent>& Events();

 private:
  void Record(AnalyticsEvent event);
  void Append(const AnalyticsEvent& event);

  std::vector<AnalyticsEvent> events_;
  std::filesystem::path file_;
  bool warned_ = false;
};

}  // namespace engine
