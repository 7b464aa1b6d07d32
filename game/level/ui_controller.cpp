/*
 * Answers the level's buttons and outcomes by switching panels, stopping and restarting game time,
 * paying coins and asking for ads. Time::timeScale is the state most of these share: pausing, the
 * tutorial, the video popup and the outcome panels set it to 0, and the matching way out has to
 * set it back. Steps that must wait run as coroutines, mostly on real time or by frame so that
 * they go on while the game is stopped. Scene objects are reached through handles that may be
 * empty, in which case that step is skipped.
 */
#include "game/level/ui_controller.hpp"

#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_listener.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/services/analytics.hpp"
#include "engine/ui/text.hpp"
#include "game/level/car_rotate.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/level_ads.hpp"
#include "game/level/purchase_coins.hpp"
#include "game/level/scene_refs.hpp"
#include "game/level/unlock_rule.hpp"
#include "game/state/progress.hpp"

namespace game {
namespace {

using engine::Debug;
using engine::Time;
using AdScene = AdPlaceholder::AdScene;

std::string SceneName() { return engine::SceneManager::GetActiveScene().name(); }
std::string CurrentLevel() { return std::to_string(progress::Read(keys::currentLevel)); }
// The value of the first analytics service's level events: "Level3" for level 3.
std::string LevelValue() { return "Level" + CurrentLevel(); }

void SetMainListener(bool on) {
  if (auto* camera = engine::GameObject::FindWithTag("MainCamera"))
    if (auto* listener = camera->GetComponent<engine::AudioListener>()) listener->SetEnabled(on);
}

void SetTickVolume(const engine::Handle<engine::GameObject>& tick, float volume) {
  if (auto* source = ComponentOf<engine::AudioSource>(tick)) source->volume = volume;
}

constexpr int kMenuScene = 0;
constexpr int kDriftPayout = 1000;  // drift points that pay as many coins

}  // namespace

void UIController::Start() {
  engine::Analytics::CustomEvent("LevelStarted" + SceneName());
  gm = engine::FindObjectOfType<GameManagerScript>();
  if (gm && gm->Vehicle) cr = gm->Vehicle->GetComponent<CarRotate>();
  // The callback captures this, so the connection must not outlast the component; OnDestroy ends
  // it.
  RewardGrants::Connect(RewardKind::Coins, *this, [this](int coins) { GiveCoins(coins); });
}

void UIController::OnDestroy() { RewardGrants::Disconnect(*this); }

void UIController::Click() {
  if (auto* source = GetComponent<engine::AudioSource>(); source && source->isActiveAndEnabled()) source->Play();
}

// --- start of play ------------------------------------------------------------------------------

void UIController::HintOk() {
  Click();
  StartLevel();
  Show(briefPanel, false);
}

void UIController::StartLevel() {
  Click();
  Time::timeScale = 1;
  Show(InGameUI, true);
  // The tutorial starts with the game already running, since its first half second is played
  // before it stops time.
  if (tut && TutorialPanel) StartCoroutine(Tutorial());
  Show(levelStartPanel, false);
}

// Half a second of play, then three hints of 3 s each with the game stopped, 9.5 s in all. The
// waits have to be in real time: game time stands still from the first hint on, and a scaled wait
// would never end.
engine::Routine UIController::Tutorial() {
  tut = false;  // once per program run, even if this level is left mid-way
  co_await engine::WaitForSecondsRealtime(0.5f);
  Time::timeScale = 0;
  Show(TutorialPanel, true);
  Show(throttle, true);
  co_await engine::WaitForSecondsRealtime(3);
  Show(throttle, false);
  Show(airbrakes, true);
  co_await engine::WaitForSecondsRealtime(3);
  Show(airbrakes, false);
  Show(tilt, true);
  co_await engine::WaitForSecondsRealtime(3);
  Show(tilt, false);
  Show(TutorialPanel, false);
  // A player who paused during the hints stays paused until they resume.
  if (!(PausePanel && PausePanel->activeSelf())) Time::timeScale = 1;
}

void UIController::StartLevelsub() {
  Time::timeScale = 1;
  SetMainListener(true);
  Show(InGameUI, true);
  Show(PausePanel, false);
}

void UIController::BriefEndOk() {
  Show(MideBriefPanel, false);
  Time::timeScale = 1;
}

// --- coins and drift ----------------------------------------------------------------------------

void UIController::UpdateCoins() {
  if (coinstext) coinstext->text = std::to_string(progress::Coins());
}

// Also the target of the coin reward connected in Start. The coins are added before UpdateCoins,
// which reads the total back from the saved progress.
void UIController::GiveCoins(int c) {
  progress::AddCoins(c);
  if (auto* label = showCoins ? showCoins->GetComponentInChildren<engine::Text>(true) : nullptr)
    label->text = std::to_string(c);
  UpdateCoins();
  Show(showCoins, true);
  StartCoroutine(cf());
}

engine::Routine UIController::cf() {
  // Game time, unlike the other timed waits here, so the panel stays up for as long as the game is
  // paused.
  co_await engine::WaitForSeconds(5);
  Show(showCoins, false);
}

// Each call is worth one point. The text is written before the payout, so the call that reaches
// 1000 shows "+1000", pays 1000 coins and clears the count, and the next call shows "+1".
void UIController::UpdateDriftPoints() {
  ++score_temp;
  // Appended rather than "+" + ...: GCC 12 at -O3 sees a false overlap (-Wrestrict) in that form.
  if (DriftText) DriftText->text = std::string("+").append(std::to_string(score_temp));
  if (score_temp == kDriftPayout) {
    progress::AddCoins(kDriftPayout);
    UpdateCoins();
    score_temp = 0;
  }
}

// --- pause --------------------------------------------------------------------------------------

void UIController::PauseGame() {
  Click();
  Time::timeScale = 0;
  SetMainListener(false);
  Show(InGameUI, false);
  Show(PausePanel, true);
  // Silenced by volume rather than stopped; ResumeGame sets it to 1, whatever it was before the
  // pause.
  SetTickVolume(TimerTick, 0);
  StartCoroutine(PauseAd());
}

engine::Routine UIController::PauseAd() {
  // Lets a frame pass with the pause panel switched on before the ad is requested.
  co_await engine::NextFrame();
  level_ads::ShowInterstitial(AdScene::Pause);
  Debug::Log("Pause");
}

void UIController::ResumeGame() {
  Click();
  Time::timeScale = 1;
  SetMainListener(true);
  Show(InGameUI, true);
  Show(PausePanel, false);
  SetTickVolume(TimerTick, 1);
}

// --- leaving the level --------------------------------------------------------------------------

void UIController::Restart() {
  Click();
  // The pause and outcome panels leave the time scale at 0, and it is global rather than part of
  // the scene being reloaded.
  Time::timeScale = 1;
  engine::SceneManager::LoadScene(SceneName());
  Show(loading, true);
  Debug::Log("CurrentLevel Complete: " + CurrentLevel());
  engine::Analytics::LogEvent("LevelProgression", "Restart", LevelValue());
}

void UIController::RevivePlayer() {
  // A static flag, so it is still set after Restart has reloaded the scene. Restart leaves the
  // checkpoint alone, while both ways to the menu forget it.
  GameManagerScript::checkpointactive = true;
  Restart();
}

void UIController::BackToMM() {
  Show(loading, true);
  Click();
  Time::timeScale = 1;
  // Both exits load the same menu scene; the session flag set beforehand is what differs, DirectLS
  // here and DirectLs_new in NextLevel.
  session::mmController.DirectLS = true;
  GameManagerScript::ForgetCheckpoint();
  engine::SceneManager::LoadScene(kMenuScene);
}

void UIController::LoadNextLevel() {
  Show(loading, true);
  Time::timeScale = 1;
  StartCoroutine(NextLevel());
}

engine::Routine UIController::NextLevel() {
  // Keeps the loading panel up for two real seconds before the scene change begins.
  co_await engine::WaitForSecondsRealtime(2);
  session::mmController.DirectLs_new = true;
  GameManagerScript::ForgetCheckpoint();
  engine::SceneManager::LoadScene(kMenuScene);
  Debug::Log("CurrentLevel Next: " + CurrentLevel());
  engine::Analytics::LogEvent("LevelProgression", "Next", LevelValue());
}

// --- outcome panels -----------------------------------------------------------------------------

void UIController::LevelComlete() {
  // Stays at 0 until a button handler such as LoadNextLevel, Restart or BackToMM sets it to 1.
  Time::timeScale = 0;
  Show(LevelCompleteP, true);
  Show(InGameUI, false);
  Debug::Log("UiComplete");
  StartCoroutine(CompleteAd());
  if (ApplyUnlockRule(SceneName()))
    Debug::Log("Levels after 10 " + std::to_string(progress::LevelsUnlockedForUnlockRule()));
  // Paid on every call, so a finished level must report its completion once.
  progress::AddCoins(100);
  engine::Analytics::CustomEvent("LevelComplete" + SceneName());
}

engine::Routine UIController::CompleteAd() {
  co_await engine::NextFrame();
  level_ads::ShowInterstitial(AdScene::Complete);
  Debug::Log("Pause");
  Debug::Log("CurrentLevel Complete: " + CurrentLevel());
  engine::Analytics::LogEvent("LevelProgression", "Completed", LevelValue());
}

void UIController::LevelFailed() {
  Time::timeScale = 0;
  Show(LevelFailedP, true);
  if (!GameManagerScript::checkpointname)
    if (auto* revive = engine::GameObject::Find("Revive")) revive->SetActive(false);
  Show(InGameUI, false);
  engine::Analytics::CustomEvent("LevelFailed" + SceneName());
  StartCoroutine(FailAd());
}

engine::Routine UIController::FailAd() {
  co_await engine::NextFrame();
  level_ads::ShowInterstitial(AdScene::Fail);
  Debug::Log("Pause");
  Debug::Log("CurrentLevel Fail: " + CurrentLevel());
  engine::Analytics::LogEvent("LevelProgression", "Failed", LevelValue());
}

// --- rewarded-video popup -----------------------------------------------------------------------

void UIController::WatchVideo(const std::string& command) {
  if (command == "showpopup") {
    ShowPopup();
  } else if (command == "hidePopup") {
    HidePopup();
  } else if (command == "showad") {
    ShowAd();
    HidePopup();
  }
}

void UIController::ShowPopup() {
  // An open popup must not be opened again: the second call would save the 0 set by the first, and
  // closing would then leave the game stopped. Once the outcome is decided the popup stays away
  // altogether.
  if (levelOver_ || !RewardVideoPOpup || RewardVideoPOpup->activeSelf()) return;
  heldTimeScale_ = Time::timeScale;
  Time::timeScale = 0;
  Show(RewardVideoPOpup, true);
}

void UIController::HidePopup() {
  // Only an open popup has a time scale worth restoring; otherwise an old heldTimeScale_ would
  // overwrite the current one, for example restarting a paused game.
  if (!RewardVideoPOpup || !RewardVideoPOpup->activeSelf()) return;
  Show(RewardVideoPOpup, false);
  Time::timeScale = heldTimeScale_;
}

void UIController::OutcomeDecided() {
  // Set before the popup is closed, so that no later request can stop the level on its way to the
  // outcome panel.
  levelOver_ = true;
  HidePopup();  // the level runs on to its outcome panel
  Show(extraTime, false);
}

void UIController::ShowAd() {
  // No coins are paid here on success; the request names the reward, and GiveCoins is the handler
  // connected for that kind.
  if (level_ads::ShowRewardedVideo(AdScene::Rewarded, {RewardKind::Coins, VideoRewardCoins})) return;
  Show(VideoNotAvalible, true);
  HidePopup();
  StartCoroutine(HideVideoNotAvalible());
}

engine::Routine UIController::HideVideoNotAvalible() {
  // Real time, because closing the popup may have restored a time scale of 0.
  co_await engine::WaitForSecondsRealtime(1);
  Show(VideoNotAvalible, false);
}

// --- extra time and air control -----------------------------------------------------------------

void UIController::IncreaseTimePanel() {
  if (auto* store = engine::FindObjectOfType<PurchaseCoins>()) store->IncreaseTimeAct(true);
}

void UIController::RotateAngelCar(float f) {
  // cr is looked up once in Start, so a level without a vehicle or a CarRotate on it ignores the
  // input.
  if (cr) cr->Rotate(f);
}

}  // namespace game
