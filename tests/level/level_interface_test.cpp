/*
 * Plays a level to its end, its failure or a pause, and checks the panels, stored settings, sent
 * events and log lines that result. A test opens a scene and starts play, then starts a manager
 * routine by name or clicks a button, and waits before looking. The checkpoint fields are static
 * and outlive a scene load, which is what the restart, revive and menu tests examine. Waits go on
 * while the game's time scale is 0, so a finished or paused level can still be followed.
 */
#include "tests/level/level_run.hpp"

using namespace level_test;
using engine::Time;
using game::GameManagerScript;
using game::UIController;

namespace {

class LevelInterface : public LevelRun {
 protected:
  void SetUp() override {
    LevelRun::SetUp();
    // Static as well, so it is set for every test; the tutorial test turns it on again before
    // opening its scene.
    UIController::tut = false;
    // The progression events and the CurrentLevel log lines show this stored number, while
    // LevelFailed98 and its like follow the scene's name. A bare level therefore reports both 98
    // and Level3.
    engine::SettingsStore::SetInt("currentLevel", 3);
  }
  void Play(const std::string& scene = kBareLevel) {
    Open(scene);
    StartPlay();
  }
  // The unlock rule reads the level's number from the scene's name: the bare level as level 3.
  void PlayAsLevel3() {
    // Has to be registered before Play opens it by name; the content is the bare level's.
    engine().RegisterScene("3", [](engine::Scene&) { BuildBareLevel(); });
    Play("3");
  }
  void Complete() {
    // Starts the ending directly, without driving to a goal. After 2.1 s the panel is up and the
    // coins are paid.
    Manager().StartRoutine("LevelComplete");
    Wait(2.1);
  }
  void Fail() {
    Manager().StartRoutine("LevelFailed");
    Wait(2.1);
  }
};

TEST_F(LevelInterface, CompletionPaysUnlocksAndReportsThenLogsProgressionAFrameLater) {
  PlayAsLevel3();
  Complete();
  EXPECT_TRUE(Active("LevelCompleteP"));
  EXPECT_FALSE(Active("InGameUI"));
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_EQ(Stored("GetCoins"), 100);
  // Finishing level 3 opens level 4.
  EXPECT_EQ(Stored("LevelsUnlocked"), 4);
  EXPECT_TRUE(Logged("UiComplete"));
  EXPECT_TRUE(Logged("Levels after 10 4"));
  EXPECT_TRUE(Sent(2, "LevelStarted3"));
  EXPECT_TRUE(Sent(2, "LevelComplete3"));
  EXPECT_TRUE(Sent(1, "LevelProgression", "Completed", "Level3"));
  EXPECT_TRUE(Logged("CurrentLevel Complete: 3"));
}

TEST_F(LevelInterface, ReplayingPaysAgainButUnlocksNothing) {
  // Already past what level 3 can open, so the stored 7 must not drop to 4.
  engine::SettingsStore::SetInt("LevelsUnlocked", 7);
  PlayAsLevel3();
  Complete();
  EXPECT_EQ(Stored("GetCoins"), 100);
  EXPECT_EQ(Stored("LevelsUnlocked"), 7);
  EXPECT_FALSE(Logged("Levels after 10 7"));
}

TEST_F(LevelInterface, ASceneWithoutALevelNumberCompletesWithoutTouchingTheUnlocks) {
  engine().RegisterScene("StuntPark", [](engine::Scene&) { BuildBareLevel(); });
  Play("StuntPark");
  Complete();
  EXPECT_TRUE(Active("LevelCompleteP"));
  EXPECT_EQ(Stored("GetCoins"), 100);
  // Asks for the key itself, since a stored 0 would also be a change.
  EXPECT_FALSE(engine::SettingsStore::HasKey("LevelsUnlocked"));
  EXPECT_TRUE(Sent(2, "LevelCompleteStuntPark"));
}

TEST_F(LevelInterface, TheReviveIsOfferedOnlyWhileACheckpointIsHeld) {
  Play();
  Fail();
  EXPECT_TRUE(Active("LevelFailedP"));
  EXPECT_FALSE(Active("Revive"));
  EXPECT_TRUE(Sent(2, "LevelFailed98"));
  EXPECT_TRUE(Sent(1, "LevelProgression", "Failed", "Level3"));
  EXPECT_TRUE(Logged("CurrentLevel Fail: 3"));

  // Set by hand in place of reaching a checkpoint; it survives the restart, so the second failure
  // can offer the revive.
  GameManagerScript::checkpointname = "Checkpoint1";
  Click("Restart");
  Frames(1);
  StartPlay();
  Fail();
  EXPECT_TRUE(Active("Revive"));
  EXPECT_TRUE(Sent(1, "LevelProgression", "Restart", "Level3"));
}

TEST_F(LevelInterface, LeavingForTheMenuForgetsTheCheckpointButRestartAndReviveKeepIt) {
  Play();
  GameManagerScript::checkpointname = "Checkpoint1";
  GameManagerScript::checkpointpostion = {1, 2, 3};
  Fail();
  Click("Revive");
  EXPECT_TRUE(GameManagerScript::checkpointactive);
  // The click only raises the flag. The reload comes with this frame, and the new manager clears
  // it while keeping the checkpoint's name.
  Frames(1);
  EXPECT_FALSE(GameManagerScript::checkpointactive) << "the reloaded manager took the revive";
  EXPECT_EQ(GameManagerScript::checkpointname, "Checkpoint1");
  StartPlay();
  Click("PauseButton");
  Click("BackToMM");
  EXPECT_TRUE(game::session::mmController.DirectLS);
  EXPECT_FALSE(GameManagerScript::checkpointname.has_value());
  EXPECT_EQ(GameManagerScript::checkpointpostion, engine::vec3::zero);
  EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(LevelInterface, NextLevelLoadsTheMenuAfterTwoRealSecondsAndOpensTheGarage) {
  Play();
  Complete();
  GameManagerScript::checkpointname = "Checkpoint2";
  Click("LoadNextLevel");
  EXPECT_TRUE(Active("loading"));
  // Completion had stopped time at 0, and it runs again as soon as the button is clicked.
  EXPECT_EQ(Time::timeScale, 1.0f);
  // This wait and the next bracket the two seconds: still in the level at 1.9 s, in the menu at
  // 2.1 s.
  Wait(1.9);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kBareLevel);
  EXPECT_FALSE(game::session::mmController.DirectLs_new);
  Wait(0.2);
  EXPECT_NE(engine::SceneManager::GetActiveScene().name(), kBareLevel);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 0);
  Frames(1);
  EXPECT_TRUE(Active("CarSelectPanel")) << "the menu opened at the garage";
  EXPECT_FALSE(GameManagerScript::checkpointname.has_value());
  EXPECT_TRUE(Sent(1, "LevelProgression", "Next", "Level3"));
}

TEST_F(LevelInterface, DriftPointsPayAThousandCoinsAtAThousand) {
  Play();
  auto& ui = Interface();
  // Each call adds one point, so this stops just short of the payment.
  for (int i = 0; i < 999; ++i) ui.UpdateDriftPoints();
  EXPECT_EQ(TextOf("DriftText"), "+999");
  EXPECT_EQ(Stored("GetCoins", 0), 0);
  ui.UpdateDriftPoints();
  EXPECT_EQ(TextOf("DriftText"), "+1000");
  EXPECT_EQ(Stored("GetCoins"), 1000);
  EXPECT_EQ(TextOf("coinstext"), "1000");
  // The count went back to zero with the payment, so this is the first point of a new thousand.
  ui.UpdateDriftPoints();
  EXPECT_EQ(TextOf("DriftText"), "+1");
}

TEST_F(LevelInterface, EachCoinGiftShowsItsNoticeAndTheFirstTimerHidesIt) {
  Play();
  auto& ui = Interface();
  ui.GiveCoins(50);
  EXPECT_TRUE(Active("showCoins"));
  EXPECT_EQ(TextOf("showCoins"), "50");
  EXPECT_EQ(TextOf("coinstext"), "50");
  Wait(3);
  ui.GiveCoins(20);
  EXPECT_EQ(TextOf("showCoins"), "20");
  EXPECT_EQ(Stored("GetCoins"), 70);
  // Now 5.1 s after the first gift but 2.1 s after the second, whose notice is hidden early
  // because its arrival did not restart the timer.
  Wait(2.1);
  EXPECT_FALSE(Active("showCoins")) << "the first gift's 5 s ended";
}

TEST_F(LevelInterface, PauseStopsTimeAndSoundAndResumeRestoresThem) {
  Play();
  // Low enough on the clock for the ticking sound to be active, which the assertion below confirms
  // before its volume is looked at.
  Manager().Level_clockTime = 22.5f;
  Frames(2);
  ASSERT_TRUE(Active("TimerTick"));
  Click("PauseButton");
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(Active("PausePanel"));
  EXPECT_FALSE(Active("InGameUI"));
  EXPECT_EQ(Named("TimerTick")->GetComponent<engine::AudioSource>()->volume, 0.0f);
  const std::string shown = TextOf("timerText");
  // Time that would show on the readout if the level's clock ran on during the pause.
  Wait(2);
  EXPECT_EQ(TextOf("timerText"), shown);
  EXPECT_TRUE(Logged("Pause")) << "the pause advertisement was asked for";
  Click("ResumeGame");
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(Named("TimerTick")->GetComponent<engine::AudioSource>()->volume, 1.0f);
  EXPECT_FALSE(Active("PausePanel"));
}

TEST_F(LevelInterface, APauseDuringTheTutorialHoldsTheGameWhenTheHintsEnd) {
  UIController::tut = true;
  Play();
  Wait(1);
  ASSERT_TRUE(Active("TutorialPanel"));
  Click("PauseButton");
  // The hints run out behind the pause panel, 10 s after the start. Their end must not set the
  // time scale back to 1; that is left to ResumeGame.
  Wait(9);
  EXPECT_FALSE(Active("TutorialPanel"));
  EXPECT_TRUE(Active("PausePanel"));
  EXPECT_EQ(Time::timeScale, 0.0f);
  Click("ResumeGame");
  EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
