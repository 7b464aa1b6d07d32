#pragma once
// The demo's pause menu: pausing stops game time and opens the panel (which opens in real time);
// resuming closes it. The back key toggles between the two.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/panel_tween.hpp"

namespace app {

class DemoPauseMenu : public engine::Component {
 public:
  engine::Handle<engine::PanelTween> panel;

  void Pause();
  void Resume();
  void QuitGame();

  void Update() override;

 private:
  bool paused_ = false;
};

}  // namespace app
