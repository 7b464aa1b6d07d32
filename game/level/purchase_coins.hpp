#pragma once
// The store component of the level and menu scenes. In a level it sells extra clock time for
// coins (the extra-time panel pauses the level while it is open); it adds coins on request,
// keeps the not-enough-coins notice the garage uses too, and carries two rewarded-video offers:
// one more unlocked level, and more time on the clock.
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/ads/reward_grants.hpp"

namespace engine {
class GameObject;
}

namespace game {

class PurchaseCoins : public engine::Component {
 public:
  // Scene settings.
  engine::Handle<engine::GameObject> RewardVideoPOpup;  // the level-unlock offer's popup
  engine::Handle<engine::GameObject> VideoNotAvalible;  // and its video-not-available notice
  engine::Handle<engine::GameObject> increaseTime;      // the extra-time panel
  engine::Handle<engine::GameObject> NotEnouhCoins;
  engine::Handle<engine::GameObject> RewardVideoPOpup_time;
  engine::Handle<engine::GameObject> VideoNotAvalible_time;
  // What a finished video of each offer grants.
  int UnlockRewardLevels = kLevelUnlockReward;
  int TimeRewardSeconds = kTimeRewardSeconds;

  // The balance as last read by this component: at start and after each change it makes.
  int currentCoins = 0;
  // The kind of the rewarded offer last requested: "LevelUnlocked" or "Time".
  std::optional<std::string> rewardtogive;

  // Seconds of clock time a price buys (500 → 60, 1500 → 180, 2000 → 360); 0 for any other price.
  static int SecondsForPrice(int price);

  void Start() override;
  void OnDestroy() override;

  void IncreaseTimeAct(bool ac);
  void ActTime(bool ac);
  void BuyTime(int c);
  void BuyCoins(int coins);
  // "showpopup", "hidePopup", "showad", "AddTime", "showad_time", "showpopup_time",
  // "hidePopup_time"; any other command does nothing.
  void WatchVideo(const std::string& command);
  void ShowAd_LevelsUnlocked();
  void ShowAd_Time();
  void ShowAd();

  // The level's outcome is decided (called by the level manager): the extra-time panel and the
  // time offer close and stay closed; buying time and the time video do nothing from now on.
  void OutcomeDecided();

 private:
  // The time offer's popup covers the level and holds it like the pause does.
  void ShowTimePopup();
  void HideTimePopup();
  static void UnlockNextLevel(int level);
  void ShowAdTime();
  engine::Routine HideVideoNotAvalible();
  engine::Routine HideVideoNotAvalibleTime();

  bool levelOver_ = false;
  float heldTimeScale_ = 1.0f;  // the time scale the time offer's popup found when it opened
};

}  // namespace game
