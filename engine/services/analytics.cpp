#include "engine/services/analytics.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unistd.h>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/services/service_access.hpp"

namespace engine {

Analytics::Analytics(std::filesystem::path dataDir) {
  if (!dataDir.empty()) file_ = std::move(dataDir) / "analytics.jsonl";
}

Analytics& Analytics::Install(Engine& engine) {
  if (auto* existing = engine.GetSystem<Analytics>()) return *existing;
  return *engine.AddSystem<Analytics>(engine.options().dataDir);
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  detail::CurrentSystem<Analytics>().Record({1, name, parameter, value});
}

void Analytics::CustomEvent(const std::string& name) { detail::CurrentSystem<Analytics>().Record({2, name, "", ""}); }

const std::vector<AnalyticsEvent>& Analytics::Events() { return detail::CurrentSystem<Analytics>().events_; }

void Analytics::Record(AnalyticsEvent event) {
  Append(event);
  events_.push_back(std::move(event));
}

void Analytics::Append(const AnalyticsEvent& event) {
  if (file_.empty()) return;
  nlohmann::ordered_json line;
  line["service"] = event.service;
  line["name"] = event.name;
  line["parameter"] = event.parameter;
  line["value"] = event.value;
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // One write on an O_APPEND descriptor: a line is never interleaved with another.
  const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const int err = errno;
  if (fd >= 0) ::close(fd);
  if (ok || warned_) return;
  warned_ = true;  // once per run: a full disk should not flood the log
  Debug::LogWarning("Analytics events cannot be written to " + file_.string() + ": " + std::strerror(err));
}

}  // namespace engine
