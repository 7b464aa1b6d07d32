#pragma once
// AppLovin's native bridge: event texts such as "DISPLAYEDINTER" or
// "REWARDAPPROVEDINFO|10|coins" sent to one receiver on the main loop. The game makes no calls
// into AppLovin itself.
#include <functional>
#include <string>

namespace engine::ads::applovin {

class EventBridge {
 public:
  // The one receiver of this program run; a later call replaces it.
  static void SetReceiver(std::function<void(const std::string& ev)> receiver);
};

}  // namespace engine::ads::applovin
