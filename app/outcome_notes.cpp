/*
 * Watches the level's two result panels once a frame and writes an expect line into the session
 * recording when one of them appears. SceneLoaded finds the level's UIController and clears the
 * remembered panel states; EndOfFrame compares the panels with those states; Quit adds the closing
 * balance. The recorder is fetched anew at each use, and without one nothing is noted.
 */
#include "app/outcome_notes.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/script/session_recorder.hpp"
#include "engine/script/session_recording.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/text.hpp"
#include "game/level/ui_controller.hpp"
#include "game/state/progress.hpp"
#include "game/state/store_keys.hpp"

namespace app {
namespace {

using engine::script::SessionRecorder;
using engine::script::SessionRecording;

// What the store holds, not what the game reads from it: a fresh store has no balance yet.
void ExpectCoins(SessionRecorder& recorder, const std::string& comment) {
  const std::string key = game::keys::GetCoins.name;
  const std::string value = engine::SettingsStore::HasKey(key) ? std::to_string(game::progress::Coins()) : "missing";
  recorder.Expect("store " + key + " " + value, comment);
}

// The handle is tested first, so an empty one counts as a panel that is down.
bool Up(const engine::Handle<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

OutcomeNotes& OutcomeNotes::Install(engine::Engine& engine) { return *engine.AddSystem<OutcomeNotes>(); }

void OutcomeNotes::SceneLoaded(engine::Scene&) {
  engine::GameObject* ui = engine::GameObject::Find("UIController");
  // A scene without a UIController leaves the handle empty, which makes EndOfFrame return early.
  ui_ = engine::Handle<game::UIController>(ui ? ui->GetComponent<game::UIController>() : nullptr);
  completeUp_ = failedUp_ = false;
}

void OutcomeNotes::EndOfFrame() {
  SessionRecorder* recorder = SessionRecorder::Get();
  if (!recorder || !ui_) return;
  const bool complete = Up(ui_->LevelCompleteP), failed = Up(ui_->LevelFailedP);
  // Only the change from down to up counts: a panel shown for 100 frames gives one set of lines,
  // not 100.
  if (complete && !completeUp_) {
    recorder->Expect("active LevelCompleteP", "the level completed at " + recorder->Clock());
    ExpectCoins(*recorder, "");
  }
  if (failed && !failedUp_) {
    recorder->Expect("active LevelFailedP", "the level failed at " + recorder->Clock());
    const engine::GameObject* reason = engine::GameObject::Find("LevelFailedReason");
    if (const auto* text = reason ? reason->GetComponent<engine::Text>() : nullptr)
      recorder->Expect("text LevelFailedReason " + SessionRecording::Word(text->text));
    ExpectCoins(*recorder, "");
  }
  // Stored on every frame that gets this far, also when the panel is down, so one that closes and
  // opens again is noted again.
  completeUp_ = complete;
  failedUp_ = failed;
}

void OutcomeNotes::Quit() {
  if (SessionRecorder* recorder = SessionRecorder::Get()) ExpectCoins(*recorder, "the balance at the end");
}

}  // namespace app
