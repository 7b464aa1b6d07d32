#pragma once
// An SDK callback list. Handlers run in the order they were subscribed; a handler may subscribe
// more while the event is raised (they run from the next raise on).
#include <functional>
#include <vector>

namespace engine::ads {

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  std::size_t Count() const { return handlers_.size(); }
  void Raise(const Args&... args) const {
    const auto snapshot = handlers_;
    for (const auto& h : snapshot) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine::ads
