#include "engine/services/analytics.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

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

namespace {
std::function<void(const AnalyticsEvent&)>& Observer() {
  static std::function<void(const AnalyticsEvent&)> observer;
  return observer;
}
}  // namespace

void Analytics::SetObserver(std::function<void(const AnalyticsEvent&)> observer) { Observer() = std::move(observer); }

void Analytics::Record(AnalyticsEvent event) {
  Append(event);
  if (Observer()) Observer()(event);
  // Dropping the older half at once keeps the cost per event constant.
  if (events_.size() >= 2 * kKeptEvents)
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(kKeptEvents));
  events_.push_back(std::move(event));
}

// The file to append `bytes` to; a file that would pass the limit is first kept as the old one.
int Analytics::OpenForAppend(std::size_t bytes) {
  int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size == 0 ||
      static_cast<std::size_t>(info.st_size) + bytes <= kMaxFileBytes)
    return fd;
  ::close(fd);
  std::filesystem::path old = file_;
  old += ".1";
  // One copy of the game per data directory, so no other writer can lose a line in between.
  if (::rename(file_.c_str(), old.c_str()) != 0) return ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  return ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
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
  const int fd = OpenForAppend(text.size());
  const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const int err = errno;
  if (fd >= 0) ::close(fd);
  if (ok || warned_) return;
  warned_ = true;  // once per run: a full disk should not flood the log
  Debug::LogWarning("Analytics events cannot be written to " + file_.string() + ": " + std::strerror(err));
}

}  // namespace engine
