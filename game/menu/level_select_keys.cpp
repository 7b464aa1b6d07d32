#include "game/menu/level_select_keys.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/focus_first.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/ui/ui_reach.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/menu/slider_menu.hpp"
#include "game/state/progress.hpp"

namespace game {

using engine::KeyCode;

int LevelSelectKeys::NextLevel() {
  int last = MMController::currentLevel;
  if (last == 0) last = progress::Read(keys::currentLevel);  // a new run: the level stored last time
  return std::clamp(std::min(last + 1, progress::LevelsUnlockedForMenu()), 1, 1000);
}

void LevelSelectKeys::OnEnable() { aimed_ = false; }

void LevelSelectKeys::Aim(int level) {
  const int count = static_cast<int>(levelButtons.size());
  if (level < 1 || level > count) return;
  for (int i = 0; i < count; ++i)
    if (levelButtons[i])
      if (auto* mark = levelButtons[i]->GetComponent<engine::FocusFirst>()) mark->SetEnabled(i + 1 == level);
  if (slider) {
    slider->k = static_cast<float>(level - 1) * slider->ScrollSteps;
    slider->ButtonClicked = true;
  }
}

int LevelSelectKeys::FocusedLevel() const {
  engine::Button* focused = engine::FocusNavigator::Current();
  for (std::size_t i = 0; focused && i < levelButtons.size(); ++i)
    if (levelButtons[i].get() == &focused->gameObject()) return static_cast<int>(i) + 1;
  return 0;
}

void LevelSelectKeys::Update() {
  // After the slider's own first aim (its Start), which knows only this run's last level.
  if (!aimed_) {
    wanted_ = NextLevel();
    Aim(wanted_);
    aimed_ = true;
  }
  auto* navigator = engine::FindObjectOfType<engine::FocusNavigator>();
  if (!navigator || !engine::FocusNavigator::ScreensHaveKeys()) return;
  const int step = engine::Input::GetKeyDown(KeyCode::RightArrow)  ? 1
                   : engine::Input::GetKeyDown(KeyCode::LeftArrow) ? -1
                                                                   : 0;
  const int last = std::min(progress::LevelsUnlockedForMenu(), static_cast<int>(levelButtons.size()));
  if (step != 0 && last >= 1) {
    wanted_ = std::clamp(wanted_ + step, 1, last);
    Aim(wanted_);
  }
  // The focus on the strip stays on the wanted level: while the carousel glides, the tiles pass
  // over one another and the one beneath may be out of reach for a moment.
  const int focused = FocusedLevel();
  const bool onStrip = focused != 0 || (step != 0 && navigator->focused() == nullptr);
  if (!onStrip || focused == wanted_ || wanted_ < 1 || wanted_ > static_cast<int>(levelButtons.size())) return;
  if (!levelButtons[wanted_ - 1]) return;
  if (auto* tile = levelButtons[wanted_ - 1]->GetComponent<engine::Button>(); tile && engine::PointerReaches(*tile))
    navigator->Focus(tile);
}

}  // namespace game
