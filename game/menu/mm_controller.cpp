/*
 * Runs the menu: handlers click and start a timed routine, and the routine swaps panels while
 * FadePanel covers them or the loading overlay is up. Start_MainMenu loads the stored progress
 * into LevelsUnlocked and the graphics controls, and must run before the level buttons reflect the
 * store. Launching a level first checks that its scene exists, then fades, shows the overlay and
 * loads the scene. Coins, rewards and quality go through the progress store, with the members here
 * as copies for display.
 */
#include "game/menu/mm_controller.hpp"

#include <algorithm>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/application.hpp"
#include "engine/services/quality_settings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/build_settings.hpp"
#include "game/ads/reward_grants.hpp"
#include "game/effects/play_ui_anim.hpp"
#include "game/rating/rating.hpp"
#include "game/startup/exit.hpp"
#include "game/state/progress.hpp"

namespace game {

using engine::Routine;
using engine::WaitForSeconds;

namespace {

// Flips the panel between open and closed without knowing which it is, so callers must keep their
// calls paired.
void TogglePanel(const engine::Handle<engine::GameObject>& panel) {
  if (!panel) return;
  if (auto* tween = panel->GetComponent<engine::PanelTween>()) tween->Toggle();
}

// A control for a level that has no scene in this build would leave the player behind the
// loading overlay for good; such a control does nothing.
bool InBuild(const std::string& scene) {
  return engine::Engine::HasCurrent() && engine::Engine::Current().HasScene(scene);
}

bool IsPlayable(const std::string& scene) {
  if (InBuild(scene)) return true;
  engine::Debug::LogWarning("No scene named '" + scene + "' to play");
  return false;
}

}  // namespace

// --- lifecycle ----------------------------------------------------------------------------------

void MMController::OnEnable() { MMC = this; }

void MMController::Start() {
  UpdateCoins();
  engine::Analytics::CustomEvent("Mainmenu Started");
  // A finished level-unlock video unlocks one more level per level promised.
  RewardGrants::Connect(RewardKind::LevelUnlocked, *this, [this](int levels) {
    for (int i = 0; i < levels; ++i) RewardComplete();
  });
}

// The reward handler connected in Start captures this object, so it must be disconnected before
// the object goes.
void MMController::OnDestroy() { RewardGrants::Disconnect(*this); }

// LevelsUnlocked has to be read first: both the rating test and the level buttons below depend on
// it.
void MMController::Start_MainMenu() {
  engine::Time::timeScale = 1.0f;
  LevelsUnlocked = progress::LevelsUnlockedForMenu();
  graphicsQuality = progress::Read(keys::Graphics);
  ApplyGraphics(graphicsQuality);
  // Opens the gift while it is unclaimed. This is a toggle, so it counts on the panel being closed
  // at this point.
  if (progress::Read(keys::ClaimReward) == 0) TogglePanel(ClaimReawardPanel);
  ShowRateUs = progress::IsShowRateUs();
  // The mask picks multiples of four: 4, 8 and 12 pass, and so does 0, while 5 or 6 do not. Of the
  // passes that qualify, isalter lets through the first, skips the second, and so on; it flips
  // even when there is no panel to show.
  if (ShowRateUs && (LevelsUnlocked & 3) == 0) {
    if (!isalter && rating && rating->enjoyingPanel) rating->enjoyingPanel->SetActive(true);
    isalter = !isalter;
  }
  MakeLevelButtonsUsable();
}

void MMController::UpdateCoins() {
  if (coinstext) coinstext->text = std::to_string(progress::Coins());
}

// --- helpers ------------------------------------------------------------------------------------

void MMController::ClickSound() {
  if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(Button_Sound);
}

void MMController::Fade() { TogglePanel(FadePanel); }

void MMController::Show(const engine::Handle<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void MMController::MakeLevelButtonsUsable() {
  // A level still to come stays locked whatever the store says.
  const int count = std::min<int>(std::max(LevelsUnlocked, 0), static_cast<int>(allLevels.size()));
  // With LevelsUnlocked at 3 and ten buttons, entries 0 to 2 (levels 1 to 3) become usable.
  // Buttons are only switched on here, so the locked look must come from the scene.
  for (int i = 0; i < count; ++i)
    if (allLevels[i] && InBuild(std::to_string(i + 1)))
      if (auto* button = allLevels[i]->GetComponent<engine::Button>()) button->interactable = true;
  if (WatchVideoShowPopup) WatchVideoShowPopup->interactable = InBuild(std::to_string(LevelsUnlocked + 1));
}

void MMController::ApplyGraphics(int quality) {
  // Any value but 0 reads as the high level, the stored default.
  const bool low = quality == 0;
  engine::QualitySettings::SetQualityLevel(low ? 0 : 1);
  // The control of the quality in use is disabled and its mark shown, so only a real change can be
  // pressed.
  if (lowQ) lowQ->interactable = !low;
  if (highQ) highQ->interactable = low;
  Show(lowQMark, low);
  Show(highQMark, !low);
}

// --- navigation handlers --------------------------------------------------------------------------

void MMController::PlayButton() {
  ClickSound();
  StartCoroutine(MM());
}

void MMController::BackToMM() {
  ClickSound();
  StartCoroutine(LSToMM());
}

void MMController::TransportMissionActive() {
  ClickSound();
  StartCoroutine(MMToLS());
}

void MMController::BackFromLevelToCarSelection() {
  ClickSound();
  StartCoroutine(CarToLt());
}

void MMController::SelectLevelType(const std::string& Lt) {
  ClickSound();
  // Kept until StartStuntLevel, which takes it as the name of the scene to load.
  LevelToloadAfterCarSelect = Lt;
  StartCoroutine(LevelTypeToCarSelct());
}

void MMController::BackToMMfromLeveltypePanel() {
  ClickSound();
  StartCoroutine(LYToMM());
}

void MMController::OpenLevelTypePanel() {
  ClickSound();
  StartCoroutine(MMToLY());
}

void MMController::StartStuntLevel() {
  // Without a chosen level type there is no scene to load.
  if (LevelToloadAfterCarSelect.empty() || !IsPlayable(LevelToloadAfterCarSelect)) return;
  ClickSound();
  StartCoroutine(LoadStuntLevel());
}

void MMController::LoadLevel(int levelno) {
  // Checked before the level is recorded, so a refused press leaves both the session value and the
  // store as they were.
  if (!IsPlayable(std::to_string(levelno))) return;
  currentLevel = levelno;
  progress::Write(keys::currentLevel, levelno);
  StartCoroutine(LoadingLevel(levelno));
  // Read back from the store, so the log and the analytics event report the number that was kept.
  const std::string stored = std::to_string(progress::Read(keys::currentLevel));
  engine::Debug::Log("CurrentLevel Start: " + stored);
  engine::Analytics::LogEvent("LevelProgression", "Started", "Level" + stored);
}

void MMController::CallMainMenuAd() { StartCoroutine(MainMenuAd()); }

// --- extras -------------------------------------------------------------------------------------

void MMController::ClaimReward() {
  // Once per installation: a further tap while the panel closes would toggle it open again and pay again.
  if (progress::Read(keys::ClaimReward) != 0) return;
  // Set before the coins are paid, so that a further call stops at the check above.
  progress::Write(keys::ClaimReward, 1);
  TogglePanel(ClaimReawardPanel);
  progress::AddCoins(1000);
  UpdateCoins();
}

void MMController::RewardComplete() {
  // Each level needs a button, so unlocking stops when the last one is reached.
  if (LevelsUnlocked >= static_cast<int>(allLevels.size())) return;
  if (!InBuild(std::to_string(progress::LevelsUnlockedForMenu() + 1))) return;  // nothing there to unlock
  engine::Debug::Log("RewardComplete" + std::to_string(progress::LevelsUnlockedForMenu()));
  // Counts up from the stored value, not from LevelsUnlocked. With 4 stored, scene "5" must exist;
  // 5 is then stored and copied back, and entry 4 becomes usable along with the offer for level 6
  // if that is in the build.
  progress::SetLevelsUnlocked(progress::LevelsUnlockedForMenu() + 1);
  const int stored = progress::LevelsUnlockedForMenu();
  engine::Debug::Log("afterRewardComplete" + std::to_string(stored));
  LevelsUnlocked = stored;
  engine::Debug::Log(std::to_string(LevelsUnlocked));
  MakeLevelButtonsUsable();
}

void MMController::Settings() { TogglePanel(SettingsPanel); }

void MMController::LowQ() {
  progress::Write(keys::Graphics, 0);
  graphicsQuality = 0;
  ApplyGraphics(0);
}

void MMController::HighQ() {
  progress::Write(keys::Graphics, 1);
  graphicsQuality = 1;
  ApplyGraphics(1);
}

void MMController::More() {
  ClickSound();
  engine::Application::OpenURL(CurrentBuildSettings().DeveloperPage);
}

void MMController::Rate() {
  ClickSound();
  // Stored before the page opens, so later runs of Start_MainMenu skip the rating panel.
  progress::SetShowRateUs(false);
  engine::Application::OpenURL(CurrentBuildSettings().StorePage);
}

void MMController::PrivacyPolicy() {
  ClickSound();
  engine::Application::OpenURL(CurrentBuildSettings().PrivacyPolicy);
}

void MMController::ExitFromMain() {
  // Uses the registered dialog when there is one and searches the scene otherwise.
  exit* dialog = exit::instanc ? exit::instanc->GetComponent<exit>() : engine::FindObjectOfType<exit>();
  if (dialog) dialog->Exit();
}

// --- transitions ----------------------------------------------------------------------------------

Routine MMController::MM() {
  CloseEntranceItems(MMItems);  // they come back with the entrances of the way back
  Fade();
  // Gives the fade time to cover the screen before anything changes behind it. The toggles fall at
  // 0, 1, 4 and 5 s: cover, uncover the loading overlay, cover again, uncover the garage. Their
  // number must stay even, or FadePanel ends up covering the menu and every later move runs
  // inverted.
  co_await WaitForSeconds(1);
  Fade();
  StartCoroutine(loading1Ad());
  Show(loading, true);
  Show(MMPanel, false);
  co_await WaitForSeconds(3);
  Fade();
  co_await WaitForSeconds(1);
  Show(CarSelectPanel, true);
  Show(loading, false);
  Fade();
}

// Same 5 s timing as MM, ending on the level selection. CarSelectPanel stays active beneath the
// overlay until the second cover.
Routine MMController::MMToLS() {
  PlayEntranceAnimations(MMItems, *this);
  Fade();
  co_await WaitForSeconds(1);
  Fade();
  StartCoroutine(loading1Ad());
  Show(loading, true);
  Show(LevelTypePanel, false);
  co_await WaitForSeconds(3);
  Fade();
  co_await WaitForSeconds(1);
  Show(CarSelectPanel, false);
  Show(TransportMissionPanel, true);
  Show(loading, false);
  Fade();
}

Routine MMController::LSToMM() {
  // The short moves toggle twice, at 0 and 1 s, and swap panels just before the second toggle,
  // while the screen is still covered.
  Fade();
  co_await WaitForSeconds(1);
  Show(CarSelectPanel, false);
  Show(MMPanel, true);
  PlayEntranceAnimations(MMItems, *this);
  Fade();
}

Routine MMController::LYToMM() {
  Fade();
  co_await WaitForSeconds(1);
  Show(LevelTypePanel, false);
  Show(MMPanel, true);
  PlayEntranceAnimations(MMItems, *this);
  Fade();
}

Routine MMController::MMToLY() {
  CloseEntranceItems(MMItems);  // they come back with the entrances of the way back
  Fade();
  co_await WaitForSeconds(1);
  Show(MMPanel, false);
  Show(LevelTypePanel, true);
  Fade();
}

Routine MMController::LevelTypeToCarSelct() {
  Fade();
  co_await WaitForSeconds(1);
  Show(LevelTypePanel, false);
  Show(CarSelectPanel, true);
  PlayEntranceAnimations(MMItems, *this);
  Fade();
}

// The way back from level selection to the garage, without the loading overlay.
Routine MMController::CarToLt() {
  Fade();
  co_await WaitForSeconds(1);
  Show(CarSelectPanel, true);
  Show(TransportMissionPanel, false);
  Fade();
}

Routine MMController::LoadingLevel(int levelno) {
  Fade();
  co_await WaitForSeconds(1);
  Fade();
  Show(TransportMissionPanel, false);
  Show(MMPanel, false);
  Show(loading, true);
  StartCoroutine(loading2Ad());
  // Leaves loading2Ad, which resumes on the next frame, time to request its interstitial before
  // this scene is replaced.
  co_await WaitForSeconds(1);
  engine::SceneManager::LoadScene(std::to_string(levelno));
}

// Like LoadingLevel, the scene loads after 2 s, but no ad is requested and the panels stay active
// under the overlay.
Routine MMController::LoadStuntLevel() {
  Fade();
  co_await WaitForSeconds(1);
  Fade();
  Show(loading, true);
  co_await WaitForSeconds(1);
  engine::SceneManager::LoadScene(LevelToloadAfterCarSelect);
}

// --- ad moments -----------------------------------------------------------------------------------

Routine MMController::loading1Ad() {
  co_await engine::NextFrame();
  engine::Debug::Log("Loading 1");
}

Routine MMController::loading2Ad() {
  // Waits one frame so the overlay just switched on can be drawn before the ad is requested.
  co_await engine::NextFrame();
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial(static_cast<int>(AdPlaceholder::AdScene::Loading2));
  engine::Debug::Log("Loading 2");
}

Routine MMController::MainMenuAd() {
  engine::Debug::Log("Main MEnu");
  // A zero wait in real time; the co_await is what makes this body a coroutine, as its return type
  // needs.
  co_await engine::WaitForSecondsRealtime(0);
}

}  // namespace game
