/*
 * Plays levels frame by frame to check how the countdown leads to the low-time warning, the
 * time-out and the end panels, and how the start panel, a pause and the intro overview affect
 * play. One fixture opens the bare level with its clock already running; the other is a plain
 * alias of the shared level run, for tests that look at the state before play or need another
 * level. Delays are mostly checked from both sides, with one wait ending just short of the
 * expected moment and another just past it.
 */
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/camera_rig.hpp"
#include "tests/level/level_run.hpp"

using namespace level_test;
using engine::Time;
using game::GameManagerScript;
using game::UIController;

namespace {

class LevelManager : public LevelRun {
 protected:
  void SetUp() override {
    LevelRun::SetUp();
    UIController::tut = false;  // these tests drive the clock, not the tutorial
    Open(kBareLevel);
    StartPlay();
  }
  // Runs frames until the clock reads `seconds` or less.
  void RunClockTo(float seconds) {
    // The clock may end up to a frame below the target. The frame limit keeps a stopped clock from
    // hanging the test, but the helper then returns without reporting it, so the checks that
    // follow must notice.
    for (int i = 0; i < 100000 && Manager().Level_clockTime > seconds; ++i) Frames(1);
  }
};

using LevelStart = LevelRun;

TEST_F(LevelStart, TheClockRunsOnlyOnceTheStartPanelIsClosed) {
  UIController::tut = false;
  Open(kBareLevel);
  Frames(30);
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_EQ(TextOf("timerText"), "01:30") << "the start panel holds the clock";
  EXPECT_TRUE(Active("levelStartPanel"));
  EXPECT_FALSE(Active("InGameUI"));
  StartPlay();
  EXPECT_EQ(Time::timeScale, 1.0f);
  // The display drops fractions: one frame takes 90 s to just under it, which already reads 01:29.
  EXPECT_EQ(TextOf("timerText"), "01:29") << "the first running frame already counts";
  EXPECT_FALSE(Active("levelStartPanel"));
  EXPECT_TRUE(Active("InGameUI"));
}

TEST_F(LevelManager, LowTimeWarningStartsOnceAtTwentyTwoWholeSeconds) {
  // 23.5 still reads 00:23. The warning belongs to the whole second 22, so it is due once the
  // clock falls below 23.
  RunClockTo(23.5f);
  EXPECT_FALSE(Active("TimerTick"));
  EXPECT_FALSE(Active("extraTime"));
  RunClockTo(22.5f);
  EXPECT_EQ(TextOf("timerText"), "00:22");
  EXPECT_TRUE(Active("TimerTick"));
  EXPECT_TRUE(Active("extraTime"));
  Named("extraTime")->SetActive(false);  // the player looks away from the offer
  // The offer hidden by hand serves as a detector: a second warning would switch it on again.
  RunClockTo(21.5f);
  EXPECT_FALSE(Active("extraTime")) << "the warning is given once until the clock changes";
  EXPECT_TRUE(Active("TimerTick"));
}

TEST_F(LevelManager, ExtraTimeSilencesTheWarningWhichRepeatsAtTwentyTwoAgain) {
  RunClockTo(20.5f);
  ASSERT_TRUE(Active("TimerTick"));
  // About 20.5 s plus 60 gives 80.5, shown as 01:20. Changing the clock also rearms the warning,
  // which the second countdown to 22 relies on.
  Manager().UpdateTime(60);
  EXPECT_EQ(TextOf("timerText"), "01:20");
  EXPECT_FALSE(Active("TimerTick"));
  EXPECT_FALSE(Active("extraTime"));
  RunClockTo(23.5f);
  EXPECT_FALSE(Active("TimerTick"));
  RunClockTo(22.5f);
  EXPECT_TRUE(Active("TimerTick"));
  EXPECT_TRUE(Active("extraTime"));
}

TEST_F(LevelManager, TimeOutExplodesAndFailsTwoSecondsLater) {
  // Time runs out when the display reaches 00:00, which happens with almost a whole second left in
  // the clock value.
  RunClockTo(0.999f);
  EXPECT_EQ(TextOf("timerText"), "00:00");
  EXPECT_TRUE(Active("explosion"));
  EXPECT_FALSE(Active("TimerTick"));
  EXPECT_FALSE(Manager().allowTimer);
  Wait(1.9);
  EXPECT_FALSE(Active("LevelFailedP"));
  Wait(0.2);
  EXPECT_TRUE(Active("LevelFailedP"));
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_EQ(TextOf("timerText"), "00:00") << "the clock stopped";
}

TEST_F(LevelManager, TheFirstOutcomeWins) {
  Manager().StartRoutine("LevelComplete");
  // The completion is decided but its panel is still pending, so the failure and the time-out
  // below both arrive inside the wait.
  Wait(1.0);
  Manager().StartRoutine("LevelFailed");
  Manager().Level_clockTime = 0.5f;  // and the clock runs out in the same second
  Wait(3);
  EXPECT_TRUE(Active("LevelCompleteP"));
  EXPECT_FALSE(Active("LevelFailedP"));
  EXPECT_FALSE(Active("explosion")) << "a stopped clock cannot time out";
}

TEST_F(LevelManager, LastKillCompletesSixSecondsLaterWhateverHappensMeanwhile) {
  auto& gm = Manager();
  gm.Total_Enemies = 3;
  gm.IncreamentEnemies();
  gm.IncreamentEnemies();
  EXPECT_FALSE(Logged("CallComplete"));
  gm.IncreamentEnemies();
  EXPECT_TRUE(Logged("CallComplete"));
  Wait(1);
  gm.StartRoutine("LevelFailed");  // the player vehicle destroyed during the wait
  gm.IncreamentEnemies();          // a kill beyond the total
  // 1 + 4.9 s is just short of six seconds after the third kill, so neither the failure nor the
  // fourth kill may shorten or restart the wait.
  Wait(4.9);
  EXPECT_FALSE(Active("LevelCompleteP"));
  Wait(0.2);
  EXPECT_TRUE(Active("LevelCompleteP"));
  EXPECT_FALSE(Active("LevelFailedP"));
}

TEST_F(LevelManager, APauseDuringTheWaitPostponesThePanel) {
  Manager().StartRoutine("LevelFailed");
  Wait(1);
  Click("PauseButton");
  // Longer than the whole two-second delay, so a wait that ignored the pause would show the panel
  // here. Only played time counts: 1 + 0.9 s is too early, 2.1 s is enough.
  Wait(5);
  EXPECT_FALSE(Active("LevelFailedP"));
  Click("ResumeGame");
  Wait(0.9);
  EXPECT_FALSE(Active("LevelFailedP"));
  Wait(0.2);
  EXPECT_TRUE(Active("LevelFailedP"));
}

TEST_F(LevelManager, ResetDisablesItsButtonForTwoSeconds) {
  Click("ResetB");
  EXPECT_FALSE(Named("ResetB")->GetComponent<engine::Button>()->interactable);
  Wait(1.9);
  EXPECT_FALSE(Named("ResetB")->GetComponent<engine::Button>()->interactable);
  Wait(0.2);
  EXPECT_TRUE(Named("ResetB")->GetComponent<engine::Button>()->interactable);
}

TEST_F(LevelStart, TheIntroOverviewTakesTheScreenFromOneToFiveSecondsOfPlay) {
  UIController::tut = false;
  Open("2");  // its start control runs the intro
  Frames(10);
  EXPECT_FALSE(Active("ShowCam")) << "no overview while the start panel holds the game";
  StartPlay();
  // The reference is taken while the driving camera is active, because the overview switches this
  // object off and the test must still read its state.
  engine::GameObject& driving = Manager().rccamera->gameObject();
  Wait(0.9);
  EXPECT_FALSE(Active("ShowCam"));
  EXPECT_TRUE(driving.activeSelf());
  Wait(0.2);
  EXPECT_TRUE(Active("ShowCam"));
  EXPECT_FALSE(driving.activeSelf());
  EXPECT_FALSE(Active("InGameUI"));
  // Brings play to 4.9 s, and the next wait to 5.1 s, either side of the overview's end.
  Wait(3.8);
  EXPECT_TRUE(Active("ShowCam"));
  Wait(0.2);
  EXPECT_FALSE(Active("ShowCam"));
  EXPECT_TRUE(driving.activeSelf());
  EXPECT_TRUE(Active("InGameUI"));
}

// At 00:00 the car stops where it is, square on its wheels, even from 150 km/h with the throttle held.
TEST_F(LevelStart, TheCarStopsShortWhenTheClockShowsZero) {
  UIController::tut = false;
  Open("1");
  Click("HintOk");
  Frames(1);
  ASSERT_FALSE(Active("briefPanel"));
  Wait(6);  // past the overview of the level
  engine::GameObject* car = engine::GameObject::FindWithTag("Player");
  ASSERT_TRUE(car && car->GetComponent<engine::Rigidbody>());
  auto* body = car->GetComponent<engine::Rigidbody>();
  const auto speed = [body] { return glm::length(body->velocity()); };
  // Leaves about 0.3 s until the display drops to 00:00, enough to launch the car but too short
  // for it to lose much speed.
  Manager().Level_clockTime = 1.3f;
  engine::Input::SetDriveControl(engine::DriveControl::Throttle, true);  // full throttle through the end of the clock
  Frames(1);
  body->SetVelocity(car->transform.forward() * (150 / 3.6f));
  while (TextOf("timerText") != "00:00" && Manager().Level_clockTime > 0) Frames(1);
  // The launch is at about 41.7 m/s. Requiring more than 35 here proves the car was still fast, so
  // the stop measured next is a real one.
  const float atZero = speed();
  const engine::Vector3 from = car->transform.position();
  EXPECT_GT(atZero, 35.0f) << "the car was flat out as the clock ran out";
  Wait(1.5);
  EXPECT_LT(speed(), 0.5f) << "the car still moves 1.5 s after 00:00";
  const engine::Vector3 to = car->transform.position();
  // Height is left out so only travel along the ground counts. Rolling on at launch speed for 1.5
  // s would cover over 60 m.
  EXPECT_LT(glm::length(engine::Vector3{to.x - from.x, 0, to.z - from.z}), 30.0f) << "it rolled on after 00:00";
  // An upward component of 0.95 allows a lean of about 18 degrees.
  EXPECT_GT(car->transform.up().y, 0.95f) << "it tipped as it stopped";
  EXPECT_FALSE(Active("LevelFailedP"));  // the blast of the load still shows
  Wait(0.6);
  EXPECT_TRUE(Active("LevelFailedP"));
  // The throttle is held through a static input call, not on the car, so it is released
  // explicitly.
  engine::Input::SetDriveControl(engine::DriveControl::Throttle, false);
}

}  // namespace
