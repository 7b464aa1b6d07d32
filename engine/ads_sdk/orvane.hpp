#pragma once
// The Orvane ad network's operations. Initialize starts it with the game id (an empty id starts
// nothing); from then on it keeps its placements stocked on its own: the default placement
// (interstitials) and "rewardedVideo".
#include <functional>
#include <string>

namespace engine::ads::orvane {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

struct ShowOptions {
  std::function<void(ShowResult)> resultCallback;
};

class Advertisement {
 public:
  static bool isInitialized();
  static void Initialize(const std::string& gameId, bool testMode);

  static bool IsReady();  // the default placement
  static bool IsReady(const std::string& placementId);
  static void Show();  // the default placement, no result
  // The result arrives on the main loop when the ad ends (Failed at once when nothing is ready).
  static void Show(const std::string& placementId, const ShowOptions& options);
};

}  // namespace engine::ads::orvane
