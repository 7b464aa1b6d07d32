#pragma once
// The game's two analytics services. The first takes an event name with one parameter name and a
// text value, the second a custom event name. The latest events of the run are kept in order (a
// bounded window), each goes to the observer (the script harness keeps what its checks need) and
// is appended as one JSON line (service, name, parameter, value) to <dataDir>/analytics.jsonl.
// When a line would take that file past 1 MB it becomes analytics.jsonl.1 (replacing the one
// before) and a new file begins: at most about 2 MB of events are ever on disk.
#include <cstddef>
#include <filesystem>
#include <functional>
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

  // At least this many of the latest events are kept, never more than twice as many.
  static constexpr std::size_t kKeptEvents = 1000;
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  static Analytics& Install(Engine& engine);

  static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
  static void CustomEvent(const std::string& name);
  // The latest events of this run, oldest first.
  static const std::vector<AnalyticsEvent>& Events();
  // Process-wide; sees every event as it is recorded (nullptr: none).
  static void SetObserver(std::function<void(const AnalyticsEvent&)> observer);

 private:
  void Record(AnalyticsEvent event);
  void Append(const AnalyticsEvent& event);
  int OpenForAppend(std::size_t bytes);

  std::vector<AnalyticsEvent> events_;
  std::filesystem::path file_;
  bool warned_ = false;
};

}  // namespace engine
