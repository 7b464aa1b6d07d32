#pragma once
// The in-level interface: the level's panels and everything the player presses while driving.
// The start panel (and the briefing) open the level; the start control runs the clock and, once
// per program run, the tutorial. It keeps the coin display, drift points and coin gifts, pause
// and resume with the pause advertisement, restart, revive at a checkpoint, back to the menu and
// on to the next level, the complete and failed panels with their coins, unlock, ads and
// analytics, the level's rewarded-video popup and the air-control input of the player vehicle.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/ads/reward_grants.hpp"
#include "game/level/coins_display.hpp"
#include "game/state/session_values.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameManagerScript;
class CarRotate;

class UIController : public engine::Component, public CoinsDisplay {
 public:
  // The tutorial has not been shown yet in this program run.
  static inline bool& tut = session::uiController.tut;

  // Scene settings.
  engine::Handle<engine::GameObject> InGameUI;  // driving controls and clock
  engine::Handle<engine::GameObject> PausePanel;
  engine::Handle<engine::GameObject> LevelCompleteP;
  engine::Handle<engine::GameObject> LevelFailedP;  // holds the revive control, named "Revive"
  engine::Handle<engine::GameObject> briefPanel;
  engine::Handle<engine::GameObject> levelStartPanel;
  engine::Handle<engine::GameObject> PauseButton;
  engine::Handle<engine::GameObject> MideBriefPanel;
  engine::Handle<engine::GameObject> loading;        // overlay while the next scene loads
  engine::Handle<engine::GameObject> TimerTick;      // its audio source is muted while paused
  engine::Handle<engine::GameObject> TutorialPanel;  // absent: the level has no tutorial
  engine::Handle<engine::GameObject> tilt;
  engine::Handle<engine::GameObject> airbrakes;
  engine::Handle<engine::GameObject> throttle;
  engine::Handle<engine::Text> coinstext;
  int nextlevel = 0;
  engine::Handle<engine::GameObject> extraTime;  // the offer to buy more time
  float direction = 0;
  engine::Handle<engine::GameObject> showCoins;  // the coin-gift notice, with a Text
  engine::Handle<engine::Text> DriftText;
  engine::Handle<engine::GameObject> CheckPointUi;
  engine::Handle<engine::GameObject> RewardVideoPOpup;
  engine::Handle<engine::GameObject> VideoNotAvalible;
  // Coins a finished video of the popup pays, as a coin gift.
  int VideoRewardCoins = kCoinReward;

  void Start() override;
  void OnDestroy() override;

  // --- handlers of the level's controls -------------------------------------------------------
  void HintOk();
  void StartLevel();
  void StartLevelsub();
  void BriefEndOk();
  void PauseGame();
  void ResumeGame();
  void Restart();
  void RevivePlayer();
  void BackToMM();
  void LoadNextLevel();
  // "showpopup", "hidePopup" or "showad"; any other command does nothing.
  void WatchVideo(const std::string& command);
  void ShowAd();
  void IncreaseTimePanel();
  void RotateAngelCar(float f);
  void GiveCoins(int c);
  void UpdateDriftPoints();

  // --- for the level manager and the store ----------------------------------------------------
  void LevelComlete();
  void LevelFailed();
  void UpdateCoins() override;
  // The outcome is decided (the level manager, before its panel shows): the extra-time offer and
  // the video popup close, and the popup stays closed.
  void OutcomeDecided();

  int driftCount() const { return score_temp; }

 private:
  void Click();
  engine::Routine Tutorial();
  engine::Routine cf();
  engine::Routine PauseAd();
  engine::Routine CompleteAd();
  engine::Routine FailAd();
  engine::Routine NextLevel();
  engine::Routine HideVideoNotAvalible();
  // The video popup covers the level and holds it like the pause does.
  void ShowPopup();
  void HidePopup();

  engine::Handle<GameManagerScript> gm;
  engine::Handle<CarRotate> cr;
  float t = 0;
  int score_temp = 0;
  bool levelOver_ = false;
  float heldTimeScale_ = 1.0f;  // the time scale the popup found when it opened
};

}  // namespace game
