/*
 * Maps a 0..1 scrollbar value to a thumbnail slot and eases the bar, the target k and the
 * thumbnail scales toward it frame by frame. Start must run Layout first, because that sets
 * ScrollSteps, the unit in which the controls move k and Update finds slots. The controls change k
 * and raise ButtonClicked; Update then draws the bar after k until ContentDrag lowers the flag and
 * takes k from the bar. The content is placed last, from the bar value just computed.
 */
#include "game/menu/slider_menu.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/state/progress.hpp"

namespace game {

// With 5 thumbnails steps is 0.25: slot 1 covers 0.125 to 0.375, so 0.375 gives 1 and 0.38 gives
// 2.
int SliderMenu::SlotOf(float value, float steps, int count) {
  if (count < 2 || !(steps > 0.0f)) return 0;
  for (int i = 0; i < count; ++i) {
    const float low = steps * (static_cast<float>(i) - 0.5f);
    const float high = std::min(steps * (static_cast<float>(i) + 0.5f), 1.0f);
    if (value > low && value <= high) return i;
  }
  // Values outside the ranges end here: at or below -steps / 2 the first slot, above 1 the last.
  return value <= 0.0f ? 0 : count - 1;
}

void SliderMenu::Start() {
  Layout();
  NextButton();
}

void SliderMenu::Layout() {
  for (int i = 0; i < count(); ++i) {
    const auto& thumb = LevelThumbnails[i];
    if (!thumb) continue;
    if (auto* rect = thumb->GetComponent<engine::RectTransform>()) rect->sizeDelta = {Element_Width, Element_Height};
    // Counts half slots: at the default sizes the centres lie at 360, 600 and so on, 240 apart,
    // the same SlotWidth() that MoveContent travels by.
    const float n = static_cast<float>(2 * i + 3);
    thumb->transform.SetLocalPosition({n * Element_Width * 0.5f + n * Element_Margin, 0.0f, 10.0f});
  }
  if (ScrollContent)
    if (auto* rect = ScrollContent->GetComponent<engine::RectTransform>())
      rect->sizeDelta = {static_cast<float>(count() + 2) * SlotWidth(), Element_Height};
  // Fewer than two thumbnails: a single slot, and no division by zero.
  ScrollSteps = count() >= 2 ? 1.0f / static_cast<float>(count() - 1) : 0.0f;
}

// Zero or negative times changes neither k nor ButtonClicked.
void SliderMenu::StepAhead(int times) {
  for (int i = 0; i < times; ++i) {
    k = engine::Clamp01(k + ScrollSteps);
    ButtonClicked = true;
  }
}

void SliderMenu::NextButton() {
  if (MMController::currentLevel < progress::LevelsUnlockedForUnlockRule() - 1)
    StepAhead(MMController::currentLevel);
  else
    StepAhead(progress::LevelsUnlockedForMenu() - 1);
}

void SliderMenu::PreviousButton() {
  k = engine::Clamp01(k - ScrollSteps);
  ButtonClicked = true;
}

void SliderMenu::NextSlot() { StepAhead(1); }

void SliderMenu::ContentDrag() {
  ButtonClicked = false;
  if (HorizontalScrollBar) k = engine::Clamp01(HorizontalScrollBar->value);
}

void SliderMenu::Update() {
  if (!HorizontalScrollBar) return;
  engine::Scrollbar& bar = *HorizontalScrollBar;
  bar.gameObject().SetActive(Enable_Show_ScrollBar);
  // With a finger down the bar is left alone, or snapping would pull against the drag.
  if (!DesktopPlatform && engine::Input::touchCount() == 0) {
    const int slot = SlotOf(bar.value, ScrollSteps, count());
    bar.value = engine::Lerp(bar.value, static_cast<float>(slot) * ScrollSteps, kGlide);
  }
  // A drag can leave k between centres; 0.30 with steps of 0.25 belongs to slot 1 and moves to
  // 0.295 this frame.
  const int target = SlotOf(k, ScrollSteps, count());
  k = engine::Lerp(k, static_cast<float>(target) * ScrollSteps, kGlide);
  ScaleThumbnails(SlotOf(bar.value, ScrollSteps, count()));
  if (ButtonClicked) bar.value = engine::Lerp(bar.value, k, kGlide);
  MoveContent();
}

void SliderMenu::ScaleThumbnails(int current) {
  for (int i = 0; i < count(); ++i) {
    const auto& thumb = LevelThumbnails[i];
    if (!thumb) continue;
    const engine::Vector3 scale = thumb->transform.localScale();
    const bool inSlot = i == current;
    const float to = inSlot ? Element_Scale : 1.0f;
    const float factor = inSlot ? Transition_In : Transition_Out;
    thumb->transform.SetLocalScale({engine::Lerp(scale.x, to, factor), engine::Lerp(scale.y, to, factor), scale.z});
    if (inSlot) thumb->transform.SetAsLastSibling();
  }
}

void SliderMenu::MoveContent() {
  // What a scroll view does for its content: value 0 puts the first thumbnail in the middle
  // slot, 1 the last.
  if (!ScrollContent || !HorizontalScrollBar) return;
  // Five thumbnails at default sizes travel 4 × 240 = 960, so a bar value of 0.25 shifts the
  // content by -240, one slot.
  const float travel = static_cast<float>(std::max(count() - 1, 0)) * SlotWidth();
  engine::Vector3 p = ScrollContent->transform.localPosition();
  p.x = -HorizontalScrollBar->value * travel;
  ScrollContent->transform.SetLocalPosition(p);
}

}  // namespace game
