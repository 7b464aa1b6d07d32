/*
 * Runs one count at a time as a coroutine that changes the label once a second, while Update moves
 * the bar smoothly between those steps. Begin sets the flag and the end time before it starts
 * Count, and Count clears the flag at the end, which lets Begin start another.
 */
#include "app/demo_countdown.hpp"

#include <algorithm>
#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/settings_store.hpp"

namespace app {

using engine::Analytics;
using engine::Debug;
using engine::Routine;
using engine::SettingsStore;
using engine::Time;
using engine::WaitForSeconds;

void DemoCountdown::Begin() {
  if (counting_) return;
  counting_ = true;
  endsAt_ = Time::time + seconds;
  if (startButton) startButton->interactable = false;
  if (bar) bar->fillAmount = 1.0f;
  Debug::Log("Countdown started");
  StartCoroutine(Count());
}

Routine DemoCountdown::Count() {
  for (int left = seconds; left > 0; --left) {
    if (label) label->text = std::to_string(left);
    Debug::Log("Countdown: " + std::to_string(left));
    co_await WaitForSeconds(1);
  }
  if (label) label->text = "Go!";
  if (bar) bar->fillAmount = 0.0f;
  counting_ = false;
  if (startButton) startButton->interactable = true;
  // Kept across runs: how many counts the player has finished.
  SettingsStore::SetInt("DemoCountdowns", SettingsStore::GetInt("DemoCountdowns") + 1);
  Analytics::LogEvent("demo", "countdown", "finished");
  Debug::Log("Countdown finished");
}

void DemoCountdown::Update() {
  // With seconds at 3 and 1.5 s to go the bar stands at 0.5. The max keeps it at empty when a
  // frame passes endsAt_ before Count has cleared the flag.
  if (bar && counting_) bar->fillAmount = static_cast<float>(std::max(0.0, endsAt_ - Time::time) / seconds);
}

}  // namespace app
