#pragma once
// A scene event list: parameterless listeners invoked in the order they were added.
#include <functional>
#include <vector>

namespace engine {

class EventList {
 public:
  using Listener = std::function<void()>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t Count() const { return listeners_.size(); }

  // A listener may change the list while it runs; this call still runs the listeners it started with.
  void Invoke() const {
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) listener();
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
