/*
 * Keeps game time, the panel and paused_ in step. Pause and Resume both call the same Toggle on
 * the panel, so each returns at once when its state is already reached; without that, a second
 * click on a button would put the panel out of step with the flag.
 */
#include "app/demo_pause_menu.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/application.hpp"
#include "engine/services/input.hpp"

namespace app {

using engine::Analytics;
using engine::Application;
using engine::Debug;
using engine::Input;
using engine::KeyCode;
using engine::Time;

void DemoPauseMenu::Pause() {
  if (paused_) return;
  paused_ = true;
  Time::timeScale = 0;
  if (panel) panel->Toggle();
  Analytics::CustomEvent("demo_paused");
  Debug::Log("Paused");
}

void DemoPauseMenu::Resume() {
  if (!paused_) return;
  paused_ = false;
  // Sets normal speed, not the scale that was in force before Pause.
  Time::timeScale = 1;
  if (panel) panel->Toggle();
  Debug::Log("Resumed");
}

void DemoPauseMenu::QuitGame() {
  Debug::Log("Quit requested");
  Application::Quit();
}

void DemoPauseMenu::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  if (paused_)
    Resume();
  else
    Pause();
}

}  // namespace app
