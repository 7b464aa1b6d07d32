#include "game/startup/exit.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/services/application.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/panel_tween.hpp"
#include "game/state/run_long.hpp"

namespace game {

void exit::Start() {
  // A duplicate is gone at the end of this frame; it must not answer the back key meanwhile.
  if (!ClaimRunLongInstance(instanc, gameObject(), gameObject())) duplicate_ = true;
}

void exit::Update() {
  if (duplicate_) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !exitcall) Exit();
}

void exit::Exit() {
  if (exitcall) return;
  TogglePanel();
  exitcall = true;
  engine::Time::timeScale = 0.0f;
  closepanel = false;
  StartCoroutine(ExitAd());
}

void exit::exitclose() {
  // A panel that was never opened is closed already: closing it must not open it.
  if (closepanel || !exitcall) return;
  exitcall = false;
  closepanel = true;
  TogglePanel();
  engine::Time::timeScale = 1.0f;
}

void exit::Quit() { engine::Application::Quit(); }

void exit::TogglePanel() {
  if (!ExitPanel) return;
  if (auto* tween = ExitPanel->GetComponent<engine::PanelTween>()) tween->Toggle();
}

// The exit moment requests no ad.
engine::Routine exit::ExitAd() { co_await engine::NextFrame(); }

}  // namespace game
