#include "engine/script/script_record.hpp"

#include "engine/ads_sdk/simulated_networks.hpp"
#include "engine/core/debug.hpp"
#include "engine/services/application.hpp"

namespace engine::script {
namespace {

const std::vector<ads::ShowRecord>& CurrentShows() {
  static const std::vector<ads::ShowRecord> none;
  const ads::SimulatedNetworks* networks = ads::SimulatedNetworks::Get();
  return networks ? networks->Shows() : none;
}

// The archived items followed by the current run's items from `offset` on. A list shorter than
// the offset was cleared by its owner since the mark: all of it is new.
template <class T>
std::vector<T> Since(const std::vector<T>& archived, const std::vector<T>& current, std::size_t offset) {
  std::vector<T> out = archived;
  if (offset > current.size()) offset = 0;
  out.insert(out.end(), current.begin() + static_cast<std::ptrdiff_t>(offset), current.end());
  return out;
}

}  // namespace

Record::Record() {
  Debug::SetObserver([this](const std::string& line) { logs_.push_back(line); });
  Analytics::SetObserver([this](const AnalyticsEvent& event) { events_.push_back(event); });
}

Record::~Record() {
  Debug::SetObserver(nullptr);
  Analytics::SetObserver(nullptr);
}

void Record::Mark() {
  logs_.clear();
  events_.clear();
  shows_.clear();
  urls_.clear();
  offsets_ = {CurrentShows().size(), Application::OpenedUrls().size()};
}

void Record::EndRun() {
  shows_ = Shows();
  urls_ = Urls();
  offsets_ = {};
}

std::vector<ads::ShowRecord> Record::Shows() const { return Since(shows_, CurrentShows(), offsets_.shows); }
std::vector<std::string> Record::Urls() const { return Since(urls_, Application::OpenedUrls(), offsets_.urls); }

}  // namespace engine::script
