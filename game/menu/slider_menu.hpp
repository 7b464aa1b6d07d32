#pragma once
// A horizontal carousel of level thumbnails driven by a scrollbar. The thumbnails lie in a row
// inside ScrollContent; the content follows the scrollbar value (0: first thumbnail in the middle
// slot, 1: the last). The thumbnail in the current slot grows to Element_Scale and is drawn on
// top; the previous and next controls move the target `k` by one slot, and the bar glides to it.
// When it first comes up it aims at the level the player is expected to play next.
//
// Slot i is the value range (ScrollSteps × (i − 0.5), ScrollSteps × (i + 0.5)], the last one
// clamped to 1; its centre is i × ScrollSteps. With fewer than two thumbnails there is one slot,
// at 0.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
class Scrollbar;
}  // namespace engine

namespace game {

class SliderMenu : public engine::Component {
 public:
  static constexpr float kGlide = 0.1f;  // share of the way covered per frame

  bool Enable_Show_ScrollBar = true;
  engine::Handle<engine::Scrollbar> HorizontalScrollBar;
  float k = 0.0f;  // target value of the controls
  bool ButtonClicked = false;
  engine::Handle<engine::GameObject> ScrollContent;
  std::vector<engine::Handle<engine::GameObject>> LevelThumbnails;
  float Element_Width = 200.0f;
  float Element_Height = 200.0f;
  float Element_Margin = 20.0f;
  float Element_Scale = 1.25f;
  float Transition_In = 0.2f;
  float Transition_Out = 0.2f;
  bool DesktopPlatform = false;  // true: no snapping to slot centres
  float ScrollSteps = 0.0f;      // one slot in scrollbar units

  void Start() override;
  void Update() override;

  // The first aim, and every later call moves `k` the same number of slots again.
  void NextButton();
  void PreviousButton();
  // One slot ahead: the next control (the mirror of PreviousButton).
  void NextSlot();
  void ContentDrag();

  // The slot holding scrollbar value `value` for `count` thumbnails `steps` apart.
  static int SlotOf(float value, float steps, int count);

 private:
  void Layout();
  void StepAhead(int times);
  void ScaleThumbnails(int current);
  void MoveContent();
  float SlotWidth() const { return Element_Width + 2.0f * Element_Margin; }
  int count() const { return static_cast<int>(LevelThumbnails.size()); }
};

}  // namespace game
