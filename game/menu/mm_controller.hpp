#pragma once
// The menu controller: owns the menu's panels (main menu, level type, garage, level selection,
// loading overlay) and moves the player between them with fade transitions, launches numbered and
// stunt levels, restores the menu from the stored progress when the menu scene opens, and runs
// the menu's one-step extras (reward claim, graphics quality, outside links, exit).
//
// Every move is a timed routine in game time (the menu runs at time scale 1). Fading means
// toggling the open/close tween of FadePanel, which alternately covers and uncovers the screen.
// Handlers do not check whether a move is already running: a second press starts a second one.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/level/coins_display.hpp"
#include "game/state/session_values.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Rating;

class MMController : public engine::Component, public CoinsDisplay {
 public:
  // --- class-wide values (reset at each program start) ----------------------------------------
  static inline engine::Handle<MMController>& MMC = session::mmController.MMC;
  static inline bool& DirectLS = session::mmController.DirectLS;
  static inline bool& DirectLs_new = session::mmController.DirectLs_new;
  static inline bool& isSecondLoad = session::mmController.isSecondLoad;
  static inline int& currentLevel = session::mmController.currentLevel;

  // --- scene settings and state ---------------------------------------------------------------
  int LevelsUnlocked = 1;
  std::string Button_Sound = "click";                       // played one-shot on this object's AudioSource
  std::vector<engine::Handle<engine::GameObject>> MMItems;  // each with a PlayUIAnim and its delay
  engine::Handle<engine::GameObject> MMPanel;
  engine::Handle<engine::GameObject> TransportMissionPanel;
  engine::Handle<engine::GameObject> FadePanel;
  std::vector<engine::Handle<engine::GameObject>> allLevels;  // entry i: the button of level i + 1
  // The offer to unlock the next level with a video: usable only while that level is in the build.
  engine::Handle<engine::Button> WatchVideoShowPopup;
  engine::Handle<engine::GameObject> loading;  // the loading overlay
  engine::Handle<engine::GameObject> SettingsPanel;
  engine::Handle<engine::Button> lowQ;
  engine::Handle<engine::Button> highQ;
  // Shown under the quality in use (its control is the one that cannot be pressed).
  engine::Handle<engine::GameObject> lowQMark, highQMark;
  int graphicsQuality = 1;
  engine::Handle<engine::GameObject> LevelTypePanel;
  engine::Handle<engine::Text> coinstext;
  std::string LevelToloadAfterCarSelect;  // "" until a level type is chosen
  engine::Handle<engine::GameObject> CarSelectPanel;
  engine::Handle<engine::GameObject> ClaimReawardPanel;
  bool isalter = false;
  bool ShowRateUs = true;
  engine::Handle<Rating> rating;  // the star rating panels opened at menu start

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // --- navigation handlers (controls) ---------------------------------------------------------
  void PlayButton();
  void BackToMM();
  void TransportMissionActive();
  void BackFromLevelToCarSelection();
  void SelectLevelType(const std::string& Lt);
  void BackToMMfromLeveltypePanel();
  void StartStuntLevel();
  void LoadLevel(int levelno);
  void CallMainMenuAd();
  // The main menu's way into the level-type panel (1 s).
  void OpenLevelTypePanel();

  // --- extras (controls) ----------------------------------------------------------------------
  void ClaimReward();
  void RewardComplete();
  void Settings();
  void LowQ();
  void HighQ();
  void More();
  void Rate();
  void PrivacyPolicy();
  void ExitFromMain();

  // --- for the loading screen, the garage and the store -----------------------------------------
  void Start_MainMenu();
  void UpdateCoins() override;
  engine::Routine MainMenuAd();

 private:
  void ClickSound();
  void Fade();
  void Show(const engine::Handle<engine::GameObject>& panel, bool shown);
  void MakeLevelButtonsUsable();
  void ApplyGraphics(int quality);

  engine::Routine MM();
  engine::Routine MMToLS();
  engine::Routine LSToMM();
  engine::Routine LYToMM();
  engine::Routine MMToLY();
  engine::Routine LevelTypeToCarSelct();
  engine::Routine CarToLt();
  engine::Routine LoadingLevel(int levelno);
  engine::Routine LoadStuntLevel();
  engine::Routine loading1Ad();
  engine::Routine loading2Ad();
};

}  // namespace game
