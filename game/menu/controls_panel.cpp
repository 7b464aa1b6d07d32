/*
 * Shows one page of binding rows at a time and lets a chosen row take the next key or button.
 * Choose starts the wait, LateUpdate polls the input, and TakeKey or TakeButton binds, saves and
 * redraws the captions. The wait lives in waiting_, armed_ and chosen_; opening, closing, turning
 * the page or resetting ends it without a binding.
 */
#include "game/menu/controls_panel.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {
namespace {

using engine::GamepadButton;
using engine::KeyBindings;
using engine::KeyCode;

std::string Caption(KeyCode key) {
  std::string name = engine::KeyCodeName(key);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

std::string Caption(GamepadButton button) {
  switch (button) {
    case GamepadButton::LeftShoulder: return "LB";
    case GamepadButton::RightShoulder: return "RB";
    case GamepadButton::Start: return "START";
    // The remaining buttons borrow the caption of the key with the same name; a name that no key
    // has shows as Space.
    default: return Caption(engine::KeyCodeFromName(engine::GamepadButtonName(button)).value_or(KeyCode::Space));
  }
}

}  // namespace

void ControlsPanel::Open() {
  gameObject().SetActive(true);
  waiting_ = false;
  ShowPage(0);
}

void ControlsPanel::Close() {
  waiting_ = false;
  gameObject().SetActive(false);
}

void ControlsPanel::ShowPage(std::size_t page) {
  // A page past the end becomes the last one: 7 of 3 pages gives 2. The empty case is split off
  // because size() - 1 would wrap around on zero.
  page_ = std::min(page, pages.empty() ? 0 : pages.size() - 1);
  waiting_ = false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].rows) pages[i].rows->SetActive(i == page_);
    if (pages[i].tab) pages[i].tab->color = i == page_ ? shownTab : otherTab;
  }
  Refresh();
}

void ControlsPanel::Choose(Action action) {
  // Space or Return on the focused row (A on a gamepad) presses it again while it waits: Space
  // and A are still choices (taken late in the frame), Return is the game's.
  if (waiting_ && action == chosen_) return;
  waiting_ = true;
  armed_ = false;
  chosen_ = action;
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
  // The first pass after Choose only arms the wait, because the press that chose the row can still
  // read as down in that frame.
  if (!armed_) {
    armed_ = true;
    return;
  }
  if (std::holds_alternative<engine::PadAction>(chosen_)) {
    TakeButton();
  } else {
    TakeKey();
  }
}

void ControlsPanel::TakeKey() {
  for (int k = 0; k < engine::kKeyCodeCount; ++k) {
    const auto key = static_cast<KeyCode>(k);
    if (!engine::Input::GetKeyDown(key)) continue;
    // Tested before Bind, so Escape gives up the wait and is not offered as a binding.
    if (key == KeyCode::Escape) {
      waiting_ = false;
    } else if (KeyBindings::Bind(std::get<engine::KeyAction>(chosen_), key)) {
      waiting_ = false;
      Save();
    } else {
      continue;  // a key the game keeps for itself, or one the swap cannot place: still waiting
    }
    Refresh();
    return;
  }
}

void ControlsPanel::TakeButton() {
  // The button first: B also goes back on the screens, and here it is the player's choice.
  for (int b = 0; b < engine::kGamepadButtonCount; ++b) {
    const auto button = static_cast<GamepadButton>(b);
    // Bind changes the bindings as it tests, so it must come second, after the press is known. A
    // refused button lets the scan go on.
    if (!engine::Input::GetButtonDown(button) || !KeyBindings::Bind(std::get<engine::PadAction>(chosen_), button))
      continue;
    waiting_ = false;
    Save();
    Refresh();
    return;
  }
  if (engine::Input::GetKeyDown(KeyCode::Escape)) {
    waiting_ = false;
    Refresh();
  }
}

// Rewrites every row, not just the chosen one, since a binding can swap keys with another row.
void ControlsPanel::Refresh() {
  for (const Row& row : rows) {
    if (!row.keyText) continue;
    if (waiting_ && row.action == chosen_) {
      row.keyText->text = std::holds_alternative<engine::PadAction>(row.action) ? "PRESS A BUTTON" : "PRESS A KEY";
    } else if (const auto* key = std::get_if<engine::KeyAction>(&row.action)) {
      row.keyText->text = Caption(KeyBindings::Key(*key));
    } else {
      row.keyText->text = Caption(KeyBindings::Button(std::get<engine::PadAction>(row.action)));
    }
  }
}

void ControlsPanel::Save() {
  // Without an engine or a data directory the new binding still holds in memory; it is just not
  // written.
  if (!engine::Engine::HasCurrent()) return;
  const auto& dir = engine::Engine::Current().options().dataDir;
  if (!dir.empty() && !KeyBindings::Save(dir))
    engine::Debug::LogWarning("the chosen keys could not be written to " + (dir / KeyBindings::kFileName).string());
}

}  // namespace game
