/*
 * Keeps the sound and window choices in the settings store and applies them to the engine. A
 * volume or window press writes the new value, applies it and then refreshes the captions. Volumes
 * are read back from the store each time, while the window switches are read from the window
 * itself, so their captions follow what it reports. Update compares that window state with the one
 * last shown.
 */
#include "game/menu/player_settings.hpp"

#include <algorithm>

#include "engine/media/audio_listener.hpp"
#include "engine/services/display_settings.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/text.hpp"
#include "game/state/progress.hpp"

namespace game {
namespace {

const StoreKey& KeyOf(PlayerSettings::Volume which) {
  switch (which) {
    case PlayerSettings::Volume::Master: return keys::MasterVolume;
    case PlayerSettings::Volume::Music: return keys::MusicVolume;
    case PlayerSettings::Volume::Effects: return keys::EffectsVolume;
  }
  return keys::MasterVolume;
}

// A stored volume in tenths; a value edited out of range is held to it.
int Tenths(PlayerSettings::Volume which) { return std::clamp(progress::Read(KeyOf(which)), 0, PlayerSettings::kSteps); }

// Master scales both channels: master 5 and music 8 give 0.5 * 8 / 10 = 0.4.
void ApplyVolumes() {
  const float master = static_cast<float>(Tenths(PlayerSettings::Volume::Master)) / PlayerSettings::kSteps;
  engine::AudioListener::musicVolume =
      master * static_cast<float>(Tenths(PlayerSettings::Volume::Music)) / PlayerSettings::kSteps;
  engine::AudioListener::effectsVolume =
      master * static_cast<float>(Tenths(PlayerSettings::Volume::Effects)) / PlayerSettings::kSteps;
}

void Show(const engine::Handle<engine::Text>& text, const std::string& caption) {
  if (text) text->text = caption;
}

std::string Percent(PlayerSettings::Volume which) { return std::to_string(Tenths(which) * 10) + "%"; }

}  // namespace

void ApplyStoredPlayerSettings() {
  ApplyVolumes();
  // Without a stored choice the window keeps the state it already has.
  if (engine::SettingsStore::HasKey(keys::FullScreen.name))
    engine::DisplaySettings::SetFullscreen(progress::ReadBool(keys::FullScreen));
  if (engine::SettingsStore::HasKey(keys::VSync.name))
    engine::DisplaySettings::SetVsync(progress::ReadBool(keys::VSync));
}

void PlayerSettings::Louder(Volume which) { Step(which, 1); }
void PlayerSettings::Quieter(Volume which) { Step(which, -1); }

void PlayerSettings::Step(Volume which, int by) {
  // Must be written before ApplyVolumes, which reads the store. Tenths first holds the old value
  // in range, so a stored 15 counts as 10 and one step down writes 9.
  progress::Write(KeyOf(which), std::clamp(Tenths(which) + by, 0, kSteps));
  ApplyVolumes();
  Refresh();
}

void PlayerSettings::ToggleFullscreen() {
  // Flips what the window shows now, not the stored value, which may differ after a switch made
  // outside the panel.
  const bool on = !engine::DisplaySettings::fullscreen();
  progress::WriteBool(keys::FullScreen, on);
  engine::DisplaySettings::SetFullscreen(on);
  Refresh();
}

void PlayerSettings::ToggleVsync() {
  const bool on = !engine::DisplaySettings::vsync();
  progress::WriteBool(keys::VSync, on);
  engine::DisplaySettings::SetVsync(on);
  Refresh();
}

void PlayerSettings::CycleOnScreenButtons() {
  // Goes 0, 1, 2 and back to 0; a stored 7 is held to 2 and so moves on to 0.
  progress::Write(keys::OnScreenButtons, (std::clamp(progress::Read(keys::OnScreenButtons), 0, 2) + 1) % 3);
  Refresh();
}

void PlayerSettings::Refresh() {
  static const char* const kOnScreen[] = {"AUTO", "ALWAYS", "NEVER"};
  Show(onScreenText, kOnScreen[std::clamp(progress::Read(keys::OnScreenButtons), 0, 2)]);
  Show(masterText, Percent(Volume::Master));
  Show(musicText, Percent(Volume::Music));
  Show(effectsText, Percent(Volume::Effects));
  shownFullscreen_ = engine::DisplaySettings::fullscreen();
  shownVsync_ = engine::DisplaySettings::vsync();
  Show(fullscreenText, shownFullscreen_ ? "ON" : "OFF");
  Show(vsyncText, shownVsync_ ? "ON" : "OFF");
}

void PlayerSettings::Update() {
  if (shownFullscreen_ != engine::DisplaySettings::fullscreen() || shownVsync_ != engine::DisplaySettings::vsync())
    Refresh();
}

}  // namespace game
