#include "game/level/purchase_coins.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "game/level/coins_display.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/level_ads.hpp"
#include "game/level/scene_refs.hpp"
#include "game/level/unlock_rule.hpp"
#include "game/state/progress.hpp"

namespace game {

using AdScene = AdPlaceholder::AdScene;

int PurchaseCoins::SecondsForPrice(int price) {
  switch (price) {
    case 500: return 60;
    case 1500: return 180;
    case 2000: return 360;
    default: return 0;
  }
}

void PurchaseCoins::Start() {
  currentCoins = progress::Coins();
  RewardGrants::Connect(RewardKind::Time, *this, [](int seconds) {
    if (auto* gm = engine::FindObjectOfType<GameManagerScript>()) gm->UpdateTime(static_cast<float>(seconds));
  });
  // In a numbered level the skip-level video opens the level after this one, and no more.
  if (const auto level = LevelNumberOf(engine::SceneManager::GetActiveScene().name()))
    RewardGrants::Connect(RewardKind::LevelUnlocked, *this, [level = *level](int) { UnlockNextLevel(level); });
}

void PurchaseCoins::UnlockNextLevel(int level) {
  if (level >= kLastLevel) return;
  if (progress::LevelsUnlockedForMenu() < level + 1) progress::SetLevelsUnlocked(level + 1);
}

void PurchaseCoins::OutcomeDecided() {
  levelOver_ = true;
  // A panel that held the level lets it run on to its outcome panel.
  if (increaseTime && increaseTime->activeSelf()) IncreaseTimeAct(false);
  HideTimePopup();
  Show(VideoNotAvalible_time, false);
}

void PurchaseCoins::OnDestroy() { RewardGrants::Disconnect(*this); }

void PurchaseCoins::IncreaseTimeAct(bool ac) {
  if (ac && levelOver_) return;
  Show(increaseTime, ac);
  engine::Time::timeScale = ac ? 0.0f : 1.0f;
}

void PurchaseCoins::ActTime(bool ac) { Show(increaseTime, ac); }

void PurchaseCoins::BuyTime(int c) {
  if (levelOver_) return;  // no coins for a clock that has stopped
  const int seconds = SecondsForPrice(c);
  if (seconds == 0) {
    engine::Debug::LogWarning("BuyTime: no time is sold for " + std::to_string(c) + " coins");
    return;
  }
  // The stored balance decides, not the cached one: coins won in the level since this component
  // started (gifts, drift points) count at once.
  if (!progress::SpendCoins(c)) {
    Show(NotEnouhCoins, true);
    return;
  }
  currentCoins = progress::Coins();
  RedrawCoinDisplays();
  if (auto* gm = engine::FindObjectOfType<GameManagerScript>()) gm->UpdateTime(static_cast<float>(seconds));
  IncreaseTimeAct(false);
}

void PurchaseCoins::BuyCoins(int coins) {
  progress::AddCoins(coins);
  currentCoins = progress::Coins();
  RedrawCoinDisplays();
}

void PurchaseCoins::WatchVideo(const std::string& command) {
  if (command == "showpopup") {
    Show(RewardVideoPOpup, true);
  } else if (command == "hidePopup") {
    Show(RewardVideoPOpup, false);
  } else if (command == "showad") {
    ShowAd_LevelsUnlocked();
    Show(RewardVideoPOpup, false);
  } else if (command == "AddTime") {
    rewardtogive = "Time";
  } else if (command == "showad_time") {
    ShowAd_Time();
    HideTimePopup();
  } else if (command == "showpopup_time") {
    ShowTimePopup();
  } else if (command == "hidePopup_time") {
    HideTimePopup();
  }
}

void PurchaseCoins::ShowTimePopup() {
  if (levelOver_ || !RewardVideoPOpup_time || RewardVideoPOpup_time->activeSelf()) return;
  heldTimeScale_ = engine::Time::timeScale;
  engine::Time::timeScale = 0;
  Show(RewardVideoPOpup_time, true);
}

void PurchaseCoins::HideTimePopup() {
  if (!RewardVideoPOpup_time || !RewardVideoPOpup_time->activeSelf()) return;
  Show(RewardVideoPOpup_time, false);
  engine::Time::timeScale = heldTimeScale_;
}

void PurchaseCoins::ShowAd_LevelsUnlocked() {
  rewardtogive = "LevelUnlocked";
  ShowAd();
}

void PurchaseCoins::ShowAd_Time() {
  rewardtogive = "Time";
  ShowAdTime();
}

void PurchaseCoins::ShowAd() {
  if (level_ads::ShowRewardedVideo(AdScene::Rewarded, {RewardKind::LevelUnlocked, UnlockRewardLevels})) return;
  Show(VideoNotAvalible, true);
  Show(RewardVideoPOpup, false);
  StartCoroutine(HideVideoNotAvalible());
}

// The time offer asks for its video the same way; its notice goes after 1 s of real time, so it
// also goes while the level is paused.
void PurchaseCoins::ShowAdTime() {
  if (levelOver_) return;
  if (level_ads::ShowRewardedVideo(AdScene::Rewarded, {RewardKind::Time, TimeRewardSeconds})) return;
  Show(VideoNotAvalible_time, true);
  HideTimePopup();
  StartCoroutine(HideVideoNotAvalibleTime());
}

engine::Routine PurchaseCoins::HideVideoNotAvalible() {
  // On a panel that holds the game (the failed panel) game time stands still: the notice
  // would stay for good over the panel's controls.
  if (engine::Time::timeScale == 0.0f)
    co_await engine::WaitForSecondsRealtime(1);
  else
    co_await engine::WaitForSeconds(1);
  Show(VideoNotAvalible, false);
}

engine::Routine PurchaseCoins::HideVideoNotAvalibleTime() {
  co_await engine::WaitForSecondsRealtime(1);
  Show(VideoNotAvalible_time, false);
}

}  // namespace game
