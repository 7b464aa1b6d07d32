// The level's offers of time, coins and a skipped level around the outcome: popups that hold the
// level, offers that close once the outcome is decided, the skip-level video's one level.
#include "game/ads/reward_grants.hpp"
#include "tests/level/level_run.hpp"

using namespace level_test;
using engine::Time;

namespace {

class LevelOffers : public LevelRun {
 protected:
  void Play(int coins = 600, const std::string& scene = kBareLevel) {
    game::UIController::tut = false;  // each run would start with the tutorial
    engine::SettingsStore::SetInt("GetCoins", coins);
    Open(scene);
    StartPlay();
  }
  // Runs the clock down to the extra-time offer.
  void ToTheOffer() {
    Manager().Level_clockTime = 22.9f;
    Wait(0.5);
    ASSERT_TRUE(Active("extraTime"));
  }
};

TEST_F(LevelOffers, AVideoPopupHoldsTheLevelWhileItAsks) {
  Play();
  ToTheOffer();
  for (const auto& [open, close] : {std::pair{"WatchVideoShowPopup", "WatchVideoHidePopup"},
                                    std::pair{"WatchVideoShowPopupTime", "WatchVideoHidePopupTime"}}) {
    SCOPED_TRACE(open);
    ASSERT_TRUE(Click(open));
    EXPECT_EQ(Time::timeScale, 0.0f);
    const float clock = Manager().Level_clockTime;
    Wait(1);
    EXPECT_EQ(Manager().Level_clockTime, clock);
    ASSERT_TRUE(Click(close));
    EXPECT_EQ(Time::timeScale, 1.0f);
  }
}

TEST_F(LevelOffers, OnceTheOutcomeIsDecidedTheTimeOffersCloseAndSellNothing) {
  struct Case {
    const char* title;
    bool timeOut;  // else a completion, decided while the time video's popup is open
  };
  for (const Case& c : {Case{"time out", true}, Case{"completion", false}}) {
    SCOPED_TRACE(c.title);
    Restart();
    Play();
    ToTheOffer();
    if (c.timeOut) {
      Manager().Level_clockTime = 1.2f;
      Wait(0.3);
    } else {
      ASSERT_TRUE(Click("WatchVideoShowPopupTime"));
      Manager().StartRoutine("LevelComplete");
      EXPECT_FALSE(Active("RewardVideoPOpup_time"));
      EXPECT_EQ(Time::timeScale, 1.0f) << "the level runs on to its panel";
    }
    ASSERT_TRUE(Manager().hasEnded());
    EXPECT_FALSE(Active("extraTime"));
    const std::string clock = TextOf("timerText");

    // Whatever the controls still ask for during the 2 s and after: no coins, no time, no video.
    Store().IncreaseTimeAct(true);
    EXPECT_FALSE(Active("increaseTime"));
    Store().BuyTime(500);
    Store().WatchVideo("showpopup_time");
    EXPECT_FALSE(Active("RewardVideoPOpup_time"));
    Store().WatchVideo("showad_time");
    EXPECT_FALSE(Active("VideoNotAvalible_time")) << "no video was even asked for";
    game::RewardGrants::Deliver({game::RewardKind::Time, 60});  // a time video that ends late
    Interface().WatchVideo("showpopup");
    EXPECT_FALSE(Active("RewardVideoPOpup"));
    Wait(2.1);
    EXPECT_TRUE(Active(c.timeOut ? "LevelFailedP" : "LevelCompleteP"));
    EXPECT_EQ(Stored("GetCoins"), c.timeOut ? 600 : 700);
    EXPECT_EQ(TextOf("timerText"), clock);
    EXPECT_EQ(Time::timeScale, 0.0f);
  }
}

TEST_F(LevelOffers, TheSkipLevelVideoOpensAtMostTheLevelAfterThisOne) {
  // Level 3 is played; the video's reward arrives while the failed panel is up.
  for (const auto& [unlocked, after] : std::vector<std::pair<int, int>>{{3, 4}, {4, 4}, {5, 5}, {10, 10}}) {
    SCOPED_TRACE(unlocked);
    Restart();
    engine::SettingsStore::SetInt("LevelsUnlocked", unlocked);
    // The rule reads the level's number from its scene's name: the bare level plays as level 3.
    engine().RegisterScene("3", [](engine::Scene&) { BuildBareLevel(); });
    Play(600, "3");
    Manager().StartRoutine("LevelFailed");
    Wait(2.1);
    game::RewardGrants::Deliver({game::RewardKind::LevelUnlocked, game::kLevelUnlockReward});
    EXPECT_EQ(Stored("LevelsUnlocked"), after);
  }
}

TEST_F(LevelOffers, TheVideoNotAvailableNoticeOnTheFailedPanelGoesAfterASecondOfRealTime) {
  Play();
  Manager().StartRoutine("LevelFailed");
  Wait(2.1);
  ASSERT_EQ(Time::timeScale, 0.0f);
  ASSERT_TRUE(Click("WatchVideoShowPopupUnlock"));
  ASSERT_TRUE(Click("WatchVideoShowAdUnlock"));  // no ad manager in this run: no video
  EXPECT_TRUE(Active("VideoNotAvalible_unlock"));
  Wait(1.1);
  EXPECT_FALSE(Active("VideoNotAvalible_unlock"));
  EXPECT_TRUE(Click("Restart"));
}

}  // namespace
