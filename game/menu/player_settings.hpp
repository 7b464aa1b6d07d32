#pragma once
// The settings panel's sound and window choices: master, music and effects volumes in tenths, full
// screen and vertical sync. Each press stores the choice and applies it at once (the volumes to
// every sound, the switches to the window); the panel's captions follow.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Text;
}

namespace game {

// The stored choices applied to the run: called at every start of the game, before any scene.
void ApplyStoredPlayerSettings();

class PlayerSettings : public engine::Component {
 public:
  enum class Volume { Master, Music, Effects };
  static constexpr int kSteps = 10;  // a volume is 0..kSteps tenths

  // One tenth up or down, within 0..kSteps.
  void Louder(Volume which);
  void Quieter(Volume which);
  void ToggleFullscreen();
  void ToggleVsync();
  // The level's on-screen buttons: AUTO, ALWAYS, NEVER, round again.
  void CycleOnScreenButtons();
  // Captions from the current state (the window may have refused vsync, F11 may have switched).
  void Refresh();

  void Start() override { Refresh(); }
  void Update() override;  // follows changes made outside the panel (F11)

  engine::Handle<engine::Text> masterText, musicText, effectsText, fullscreenText, vsyncText, onScreenText;

 private:
  void Step(Volume which, int by);
  bool shownFullscreen_ = false, shownVsync_ = false;
};

}  // namespace game
