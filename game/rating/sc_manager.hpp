#pragma once
// The rate-us prompt: a small panel with Rate and Not-now, opened on every fourth trigger while
// the stored rate-us flag holds. One manager lives for the whole run (a later copy destroys
// itself); the prompt is a child of the manager's object, so it survives with it. The prompt's
// waits count real time, so they run while the game is paused.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/state/session_values.hpp"

namespace engine {
class GameObject;
}

namespace game {

class SC_Manager : public engine::Component {
 public:
  static inline engine::Handle<SC_Manager>& SC_Instance = session::scManager.SC_Instance;
  static inline bool& ShowRateUs = session::scManager.ShowRateUs;

  engine::Handle<engine::GameObject> RPU_Root;   // active while the prompt is up
  engine::Handle<engine::GameObject> RPU_Panel;  // carries the open/close tween
  engine::Handle<engine::GameObject> RPU_RateButton;
  engine::Handle<engine::GameObject> RPU_NotNowButton;
  int LevelsUnlocked = 1;
  int RPU_LevelsPlayed = 0;

  void Start() override;

  // Counts one trigger; the fourth in a row opens the prompt.
  void RateUsPanelEvent();
  void RPU_NotNow();
  void RPU_RateUS();

 private:
  void Rate();
  void ReadStored();
  void SetButtonsInteractable(bool interactable);
  void TogglePanel();
  engine::Routine RPU_NotNowWait();
  engine::Routine RPU_RateUsWait();

  bool duplicate_ = false;
};

}  // namespace game
