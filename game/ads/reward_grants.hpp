#pragma once
// What a rewarded video is for, and who grants it once the video has finished.
//
// An offer records its reward with the request (AdsManager::ShowRewardedVideo(placement, reward));
// the manager ties it to the video that request put on screen and grants it once when that video
// reports its reward, however many reward events the network sends. The grant itself belongs to
// the component that owns the offer, connected here by kind:
//
//   RewardGrants::Connect(RewardKind::Time, *this, [this](int seconds) { UpdateTime(seconds); });
//
// A grant is dropped when its owner is destroyed. The level-unlock kind needs no owner: when no
// component has connected one, the stored "LevelsUnlocked" is raised directly.
#include <functional>

namespace engine {
class Component;
}

namespace game {

enum class RewardKind {
  None,           // the request promised nothing
  LevelUnlocked,  // `amount` more numbered levels, never beyond the last
  Time,           // `amount` seconds on the level clock
  Coins,          // `amount` coins as a coin gift
};

struct RewardRequest {
  RewardKind kind = RewardKind::None;
  int amount = 0;
};

// Defaults of the offers' scene settings.
inline constexpr int kLevelUnlockReward = 1;   // levels
inline constexpr int kTimeRewardSeconds = 60;  // seconds
inline constexpr int kCoinReward = 200;        // coins
inline constexpr int kLastLevel = 10;          // the highest numbered level

const char* RewardKindName(RewardKind kind);  // "None", "LevelUnlocked", "Time", "Coins"

class RewardGrants {
 public:
  using Grant = std::function<void(int amount)>;

  // The newest grant connected for a kind serves it while its owner lives.
  static void Connect(RewardKind kind, const engine::Component& owner, Grant grant);
  static void Disconnect(const engine::Component& owner);
  // Grants the request; false when nothing serves its kind.
  static bool Deliver(const RewardRequest& request);
  // Drops every grant (program start).
  static void Reset();
};

// Raises the stored "LevelsUnlocked" (missing: 1) by `levels`, never beyond `lastLevel`; returns
// the stored count afterwards.
int UnlockMoreLevels(int levels, int lastLevel = kLastLevel);

}  // namespace game
