#include "engine/script/session_recorder.hpp"

#include <cstdio>

#include "engine/ads_sdk/simulated_networks.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/script/script_lookup.hpp"
#include "engine/services/input.hpp"
#include "engine/services/input_names.hpp"
#include "engine/services/key_bindings.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/scrollbar.hpp"

namespace engine::script {
namespace {

bool AdOnScreen() {
  const ads::SimulatedNetworks* networks = ads::SimulatedNetworks::Get();
  return networks && networks->AdShowing();
}

// The keys and buttons the player had chosen before the session (controls.json): a replay on a
// fresh data directory has the defaults, so a key the game reads through them may do otherwise.
std::string ReboundControls() {
  std::string rebound;
  auto add = [&rebound](const std::string& entry) { rebound += (rebound.empty() ? "" : ", ") + entry; };
  for (int i = 0; i < kKeyActionCount; ++i) {
    const auto action = static_cast<KeyAction>(i);
    if (KeyBindings::Key(action) != KeyBindings::DefaultKey(action))
      add(std::string(KeyActionName(action)) + " " + KeyCodeName(KeyBindings::Key(action)));
  }
  for (int i = 0; i < kPadActionCount; ++i) {
    const auto action = static_cast<PadAction>(i);
    if (KeyBindings::Button(action) != KeyBindings::DefaultButton(action))
      add(std::string("pad ") + PadActionName(action) + " " + GamepadButtonName(KeyBindings::Button(action)));
  }
  return rebound;
}

}  // namespace

SessionRecorder::SessionRecorder(Engine& engine, SessionRecording& recording) : engine_(engine), recording_(recording) {
  recording_.BeginRun(SettingsStore::Snapshot());
  if (const std::string rebound = ReboundControls(); recording_.runs() == 1 && !rebound.empty())
    recording_.Note("Controls rebound before the session (" + rebound +
                    "): a fresh data directory has the default ones; put the session's controls.json in the "
                    "replay's data directory (without --fresh-data) to replay it as it was.");
  Button::SetClickObserver([this](const Button& button) { Clicked(button); });
  HoldButton::SetPressObserver([this](const HoldButton& hold, bool pressed) { Pressed(hold, pressed); });
  Scrollbar::SetValueObserver([this](const Scrollbar& bar) { Scrolled(bar); });
  Input::AddSwipeListener(nullptr, [this](SwipeDirection direction) { swipes_.push_back(direction); });
}

SessionRecorder::~SessionRecorder() {
  Button::SetClickObserver(nullptr);
  HoldButton::SetPressObserver(nullptr);
  Scrollbar::SetValueObserver(nullptr);
}

SessionRecorder& SessionRecorder::Install(Engine& engine, SessionRecording& recording) {
  Input::Install(engine);  // sampled before the recorder looks
  return *engine.AddSystem<SessionRecorder>(engine, recording);
}

SessionRecorder* SessionRecorder::Get() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<SessionRecorder>() : nullptr;
}

void SessionRecorder::Expect(const std::string& check, const std::string& comment) {
  recording_.Expect(check, comment);
}

std::string SessionRecorder::Clock() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f s", static_cast<double>(recording_.frames()) / recording_.fps());
  return buffer;
}

void SessionRecorder::Clicked(const Button& button) {
  if (inFrame_ || !Engine::HasCurrent() || &Engine::Current() != &engine_) return;
  const std::string& name = button.gameObject().name;
  // The replay clicks the control a script finds by that name; say so where it is another one.
  const bool found = FindNamed(name) == &button.gameObject();
  recording_.Command("click " + SessionRecording::Word(name) +
                     (found ? "" : "  # another control of that name comes first: the replay may miss"));
}

void SessionRecorder::Pressed(const HoldButton& hold, bool pressed) {
  // Inside a frame the game let go of it (its panel closed): the replay does the same.
  if (inFrame_ || !Engine::HasCurrent() || &Engine::Current() != &engine_) return;
  recording_.Command((pressed ? "press " : "letgo ") + SessionRecording::Word(hold.gameObject().name));
}

void SessionRecorder::Scrolled(const Scrollbar& bar) {
  // Inside a frame the game moved it (a list gliding to its slot): the replay does the same.
  if (inFrame_ || !Engine::HasCurrent() || &Engine::Current() != &engine_) return;
  recording_.Scroll(bar.gameObject().name, bar.value);
}

void SessionRecorder::BeforeUpdate() {
  // An ad that was on screen at the end of the last frame and is gone now was closed by its
  // control (one that runs out ends inside a frame).
  if (adShowing_ && !AdOnScreen()) recording_.Command("ads close");
  RecordInput();
  recording_.FrameRun();
  inFrame_ = true;
}

void SessionRecorder::BackgroundTick(double) {
  recording_.FrameRun();
  adShowing_ = AdOnScreen();
}

void SessionRecorder::EndOfFrame() {
  inFrame_ = false;
  adShowing_ = AdOnScreen();
}

void SessionRecorder::RecordInput() {
  for (int i = 0; i < kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    if (Input::GetKeyDown(key)) recording_.KeyDown(key);
    if (Input::GetKeyUp(key)) recording_.KeyUp(key);
  }
  for (int i = 0; i < kDriveControlCount; ++i) {
    const auto control = static_cast<DriveControl>(i);
    const bool held = Input::GetDriveControl(control);
    if (held != held_[i]) recording_.Hold(control, held_[i] = held);
    const float amount = Input::IsDriveAnalog(control) ? Input::GetDriveAmount(control) : 0.0f;
    if (amount != amounts_[i]) recording_.Push(control, amounts_[i] = amount);
  }
  // A list reads the fingers on the screen to know a drag is under way.
  if (Input::touchCount() != touches_) recording_.Touches(touches_ = Input::touchCount());
  for (SwipeDirection direction : swipes_) recording_.Swipe(direction);
  swipes_.clear();
}

void SessionRecorder::SceneLoaded(Scene& scene) {
  const bool first = !sceneLoaded_;
  sceneLoaded_ = true;
  // Inside a frame the game loaded it; outside one the front end or the harness did: the run's
  // first scene opens by itself in a replay too, any other is loaded by the script.
  if (inFrame_ || (first && scene.name() == engine_.SceneNameAt(0)))
    recording_.Expect("scene " + SessionRecording::Word(scene.name()), "at " + Clock());
  else
    recording_.Command("scene " + SessionRecording::Word(scene.name()));
}

void SessionRecorder::Quit() {
  if (const Scene* scene = engine_.activeScene())
    recording_.Expect("scene " + SessionRecording::Word(scene->name()), "where the session ended");
  if (engine_.quitRequested()) recording_.Expect("quit");
}

}  // namespace engine::script
