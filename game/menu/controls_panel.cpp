#include "game/menu/controls_panel.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/services/input.hpp"
#include "engine/services/key_bindings.hpp"
#include "engine/ui/text.hpp"

namespace game {
namespace {

using engine::KeyBindings;
using engine::KeyCode;

std::string Caption(KeyCode key) {
  std::string name = engine::KeyCodeName(key);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

}  // namespace

void ControlsPanel::Open() {
  gameObject().SetActive(true);
  waiting_ = false;
  Refresh();
}

void ControlsPanel::Close() {
  waiting_ = false;
  gameObject().SetActive(false);
}

void ControlsPanel::Choose(engine::DriveControl control) {
  // Space or Return on the focused row presses it again while it waits: Space is still a key to
  // choose (taken late in the frame), Return is the game's.
  if (waiting_ && control == chosen_) return;
  waiting_ = true;
  armed_ = false;
  chosen_ = control;
  Refresh();
}

void ControlsPanel::ResetToDefaults() {
  KeyBindings::ResetToDefaults();
  waiting_ = false;
  Save();
  Refresh();
}

void ControlsPanel::LateUpdate() {
  if (!waiting_) return;
  if (!armed_) {
    armed_ = true;
    return;
  }
  for (int k = 0; k < engine::kKeyCodeCount; ++k) {
    const auto key = static_cast<KeyCode>(k);
    if (!engine::Input::GetKeyDown(key)) continue;
    if (key == KeyCode::Escape) {
      waiting_ = false;
    } else if (KeyBindings::Bind(chosen_, key)) {
      waiting_ = false;
      Save();
    } else {
      continue;  // a key the game keeps for itself: still waiting
    }
    Refresh();
    return;
  }
}

void ControlsPanel::Refresh() {
  for (const Row& row : rows) {
    if (!row.keyText) continue;
    const auto key = KeyBindings::Key(row.control);
    row.keyText->text = waiting_ && row.control == chosen_ ? "PRESS A KEY" : key ? Caption(*key) : "-";
  }
}

void ControlsPanel::Save() {
  if (!engine::Engine::HasCurrent()) return;
  const auto& dir = engine::Engine::Current().options().dataDir;
  if (!dir.empty() && !KeyBindings::Save(dir))
    engine::Debug::LogWarning("the chosen keys could not be written to " + (dir / KeyBindings::kFileName).string());
}

}  // namespace game
