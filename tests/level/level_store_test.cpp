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

}  // namespace
