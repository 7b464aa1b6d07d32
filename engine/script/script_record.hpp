#pragma once
// What the checks see of the debug log, the analytics events, the ads shown and the URLs opened:
// everything since the script began or its last `mark`, across `restart`s (a run's quit handlers
// may log on the way out, and a check after the restart still sees that). Log lines and events
// are collected as they happen, so the game itself keeps only a bounded window of them; what a
// script holds between two marks is up to the script.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/ads_sdk/ad_types.hpp"
#include "engine/services/analytics.hpp"

namespace engine::script {

class Record {
 public:
  // Starts collecting the log lines and events of every run from now on (one Record at a time).
  Record();
  ~Record();
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  // Forgets everything seen so far.
  void Mark();
  // Keeps what the ending run produced; call after its Shutdown, before it is destroyed. The
  // next run starts with nothing of its own seen yet.
  void EndRun();

  const std::vector<std::string>& Logs() const { return logs_; }
  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  std::vector<ads::ShowRecord> Shows() const;
  std::vector<std::string> Urls() const;

 private:
  struct Offsets {
    std::size_t shows = 0, urls = 0;
  };
  std::vector<std::string> logs_;
  std::vector<AnalyticsEvent> events_;
  std::vector<ads::ShowRecord> shows_;
  std::vector<std::string> urls_;
  Offsets offsets_;
};

}  // namespace engine::script
