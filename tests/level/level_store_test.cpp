#include "tests/level/level_run.hpp"

using namespace level_test;
using engine::Time;
using game::UIController;

namespace {

class ExtraTime : public LevelRun {
 protected:
  // Opens the level with `coins` stored and the clock at 20 s, then the extra-time panel.
  void OpenWith(int coins) {
    engine::SettingsStore::SetInt("GetCoins", coins);
    UIController::tut = false;
    Open(kBareLevel);
    StartPlay();
    Manager().Level_clockTime = 22.5f;
    Frames(2);
    ASSERT_TRUE(Active("extraTime"));
    Manager().Level_clockTime = 20.5f;
    Frames(1);
    ASSERT_TRUE(Active("extraTime"));
    Click("IncreaseTimePanel");
    ASSERT_TRUE(Active("increaseTime"));
    ASSERT_EQ(Time::timeScale, 0.0f);
  }
};

TEST_F(ExtraTime, APurchaseTakesThePriceAddsItsSecondsAndResumes) {
  OpenWith(1600);
  Click("BuyTime1500");
  EXPECT_EQ(Stored("GetCoins"), 100);
  EXPECT_EQ(Store().currentCoins, 100);
  EXPECT_EQ(TextOf("coinstext"), "100");
  EXPECT_EQ(TextOf("timerText"), "03:20");
  EXPECT_FALSE(Active("increaseTime"));
  EXPECT_FALSE(Active("extraTime"));
  EXPECT_FALSE(Active("TimerTick"));
  EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(ExtraTime, TooFewCoinsShowsTheNoticeAndChangesNothing) {
  OpenWith(400);
  Click("BuyTime500");
  EXPECT_TRUE(Active("NotEnouhCoins"));
  EXPECT_EQ(Stored("GetCoins"), 400);
  EXPECT_EQ(TextOf("timerText"), "00:20");
  EXPECT_TRUE(Active("increaseTime"));
  EXPECT_EQ(Time::timeScale, 0.0f);
  Click("CloseNotEnouhCoins");
  EXPECT_FALSE(Active("NotEnouhCoins"));
}

TEST_F(ExtraTime, CoinsWonInTheLevelCountAtOnce) {
  OpenWith(300);
  Interface().GiveCoins(300);  // the store's cached balance still says 300
  Click("BuyTime500");
  EXPECT_FALSE(Active("NotEnouhCoins"));
  EXPECT_EQ(Stored("GetCoins"), 100);
  EXPECT_EQ(TextOf("timerText"), "01:20");
}

TEST_F(ExtraTime, ClosingThePanelResumesWithoutBuying) {
  OpenWith(5000);
  Click("IncreaseTimeAct");
  EXPECT_FALSE(Active("increaseTime"));
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(Stored("GetCoins"), 5000);
}

TEST_F(ExtraTime, TheOffersRecordTheirRewardAndAMissingVideoIsNoticedForOneSecond) {
  OpenWith(0);
  game::PurchaseCoins& store = Store();
  EXPECT_FALSE(store.rewardtogive.has_value());
  struct Step {
    const char* command;
    const char* reward;  // rewardtogive afterwards
    bool unlockPopup, timePopup;
  };
  const Step steps[] = {
      {"showpopup", nullptr, true, false},      {"hidePopup", nullptr, false, false},
      {"showpopup_time", nullptr, false, true}, {"AddTime", "Time", false, true},
      {"hidePopup_time", "Time", false, false}, {"Showpopup", "Time", false, false},
      {"showpopup", "Time", true, false},       {"showad", "LevelUnlocked", false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.command);
    store.WatchVideo(step.command);
    EXPECT_EQ(store.rewardtogive.value_or("<none>"), step.reward ? step.reward : "<none>");
    EXPECT_EQ(Active("RewardVideoPOpup_unlock"), step.unlockPopup);
    EXPECT_EQ(Active("RewardVideoPOpup_time"), step.timePopup);
  }
  // No network has a video here: the notice shows for a second. Shown while the game is held
  // (here by the extra-time panel) the second is real time, or the notice would never go.
  ASSERT_TRUE(Active("VideoNotAvalible_unlock"));
  ASSERT_EQ(engine::Time::timeScale, 0.0f);
  Wait(0.9);
  EXPECT_TRUE(Active("VideoNotAvalible_unlock"));
  Wait(0.2);
  EXPECT_FALSE(Active("VideoNotAvalible_unlock"));
  // Shown while the level runs, it counts game time.
  Click("IncreaseTimeAct");
  store.WatchVideo("showad");
  ASSERT_TRUE(Active("VideoNotAvalible_unlock"));
  Wait(0.9);
  EXPECT_TRUE(Active("VideoNotAvalible_unlock"));
  Wait(0.2);
  EXPECT_FALSE(Active("VideoNotAvalible_unlock"));
}

}  // namespace
