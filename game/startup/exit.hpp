#pragma once
// The exit confirmation behind the back key and the main menu's exit control: opens its panel
// and freezes time; the panel quits or closes and carries on at the time scale it found. The first copy
// created survives every scene change and stays the only one (later copies destroy themselves),
// so the back key works in the menu and in every level. The panel belongs to the copy's object.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/state/session_values.hpp"

namespace engine {
class GameObject;
}

namespace game {

class exit : public engine::Component {
 public:
  static inline engine::Handle<engine::GameObject>& instanc = session::exitDialog.instanc;

  engine::Handle<engine::GameObject> ExitPanel;  // carries the open/close tween
  // Dims the whole screen and takes every press while the question is open.
  engine::Handle<engine::GameObject> cover;
  bool exitcall = false;    // opened and not closed since
  bool closepanel = false;  // closed and not opened since

  void Start() override;
  void Update() override;

  void Exit();
  void exitclose();
  void Quit();

 private:
  void TogglePanel();
  engine::Routine ExitAd();

  bool duplicate_ = false;
  float heldTimeScale_ = 1.0f;  // the time scale when the dialog opened, given back when it closes
};

}  // namespace game
