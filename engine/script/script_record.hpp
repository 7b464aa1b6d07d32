#pragma once
// What the checks see of the debug log, the analytics events, the ads shown and the URLs opened:
// everything since the script began or its last `mark`, across `restart`s (a run's quit handlers
// may log on the way out, and a check after the restart still sees that).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/ads_sdk/ad_types.hpp"
#include "engine/services/analytics.hpp"

namespace engine::script {

class Record {
 public:
  // Forgets everything seen so far.
  void Mark();
  // Keeps what the ending run produced; call after its Shutdown, before it is destroyed. The
  // next run starts with nothing of its own seen yet.
  void EndRun();

  std::vector<std::string> Logs() const;
  std::vector<AnalyticsEvent> Events() const;
  std::vector<ads::ShowRecord> Shows() const;
  std::vector<std::string> Urls() const;

 private:
  struct Offsets {
    std::size_t logs = 0, events = 0, shows = 0, urls = 0;
  };
  std::vector<std::string> logs_;
  std::vector<AnalyticsEvent> events_;
  std::vector<ads::ShowRecord> shows_;
  std::vector<std::string> urls_;
  Offsets offsets_;
};

}  // namespace engine::script
