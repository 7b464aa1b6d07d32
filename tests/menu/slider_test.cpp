/*
 * Builds a level slider from bare objects and checks where it aims, how it lays out its thumbnails
 * and how it snaps. The bar's value runs from 0 to 1 and is divided evenly among the thumbnails,
 * so slot i of n rests at i / (n - 1). Touches, buttons and the stored level choose a slot, and
 * the slider then moves the bar there over the following frames, which is why checks come after a
 * wait.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/menu/slider_menu.hpp"
#include "tests/menu/menu_run.hpp"

namespace {

using engine::GameObject;
using game::SliderMenu;

class Slider : public menu_test::MenuRun {
 protected:
  // The slider's fields are filled before a frame runs, since its first frame already lays out the
  // thumbnails. Tests that change sizes or the current level do so before that frame too.
  SliderMenu* Build(int thumbnails) {
    GameObject* root = GameObject::Create("Slider");
    auto* slider = root->AddComponent<SliderMenu>();
    GameObject* content = GameObject::Create("ScrollContent", root);
    content->AddComponent<engine::RectTransform>();
    slider->ScrollContent = content;
    for (int i = 0; i < thumbnails; ++i) {
      GameObject* thumb = GameObject::Create("Thumb" + std::to_string(i), content);
      thumb->AddComponent<engine::RectTransform>();
      slider->LevelThumbnails.emplace_back(thumb);
    }
    auto* bar = GameObject::Create("Bar", root)->AddComponent<engine::Scrollbar>();
    // Through this listener a SetValue on the bar reaches ContentDrag, as a finger moving the bar
    // would.
    bar->onValueChanged.AddListener([slider](float) { slider->ContentDrag(); });
    slider->HorizontalScrollBar = bar;
    return slider;
  }
  static float Value(const SliderMenu& s) { return s.HorizontalScrollBar->value; }
  // An empty content gives an empty name, because back() on an empty list is undefined.
  static std::string LastChild(const SliderMenu& s) {
    const auto& children = s.ScrollContent->children();
    return children.empty() ? "" : children.back()->name;
  }
};

TEST_F(Slider, FirstAimFollowsTheLastLaunchedLevelAndTheUnlockedLevels) {
  struct Case {
    int levelsUnlocked;  // -1: not stored
    int currentLevel;
    int slot;
  };
  // The slot is the smaller of the current level and the unlocked count minus one, with a missing
  // count taken as 1. So 4 unlocked with level 7 gives 3, and nothing stored with level 3 gives 0.
  const std::vector<Case> cases{
      {-1, 0, 0}, {5, 2, 2}, {3, 2, 2}, {5, 0, 0}, {10, 9, 9}, {10, 3, 3}, {4, 7, 3}, {-1, 3, 0}, {1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unlocked " << c.levelsUnlocked << ", last launched " << c.currentLevel);
    FreshInstall();
    if (c.levelsUnlocked >= 0) Store("LevelsUnlocked", c.levelsUnlocked);
    game::MMController::currentLevel = c.currentLevel;
    SliderMenu* slider = Build(10);
    Wait(3);
    // Ten thumbnails have nine gaps between them, hence steps of one ninth.
    EXPECT_NEAR(slider->ScrollSteps, 1.0f / 9, 1e-6);
    EXPECT_NEAR(Value(*slider), c.slot / 9.0f, 0.01);
    EXPECT_NEAR(slider->k, c.slot / 9.0f, 0.01);
    EXPECT_EQ(LastChild(*slider), "Thumb" + std::to_string(c.slot)) << "the current thumbnail is drawn on top";
    EXPECT_NEAR(slider->LevelThumbnails[c.slot]->transform.localScale().x, slider->Element_Scale, 0.01);
  }
}

TEST_F(Slider, LaysTheThumbnailsOutInARowWithAnEmptySlotAtEachEnd) {
  SliderMenu* slider = Build(3);
  slider->Element_Width = 100;
  slider->Element_Height = 80;
  slider->Element_Margin = 10;
  Frames(1);
  const float xs[] = {180, 300, 420};  // (2i + 3) × (width / 2 + margin)
  for (int i = 0; i < 3; ++i) {
    const auto p = slider->LevelThumbnails[i]->transform.localPosition();
    EXPECT_FLOAT_EQ(p.x, xs[i]);
    EXPECT_FLOAT_EQ(p.z, 10);
    EXPECT_EQ(slider->LevelThumbnails[i]->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(100, 80));
  }
  // A slot is 100 + 2 × 10 = 120 wide, and three thumbnails with an empty slot at each end make 5
  // × 120 = 600.
  EXPECT_EQ(slider->ScrollContent->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(600, 80));
}

TEST_F(Slider, ADragSnapsToTheNearestSlotAndPreviousStepsBackFromThere) {
  SliderMenu* slider = Build(10);
  Wait(1);
  engine::Input::SetTouchCount(1);
  Frames(1);
  // Slot 4 rests at 0.444 and slot 5 at 0.556, with the boundary at 0.5, so 0.52 snaps up to slot
  // 5.
  slider->HorizontalScrollBar->SetValue(0.52f);  // the finger leaves the bar between slots 4 and 5
  EXPECT_FALSE(slider->ButtonClicked);
  Frames(5);
  EXPECT_NEAR(Value(*slider), 0.52f, 1e-4) << "no snapping while the finger is down";
  engine::Input::SetTouchCount(0);
  Wait(3);
  EXPECT_NEAR(Value(*slider), 5 / 9.0f, 0.01);

  slider->PreviousButton();
  Wait(3);
  EXPECT_NEAR(Value(*slider), 4 / 9.0f, 0.01);
  // Two steps without a wait between them must add up, from slot 4 to 6, although the bar has not
  // yet moved.
  slider->NextSlot();
  slider->NextSlot();
  Wait(3);
  EXPECT_NEAR(Value(*slider), 6 / 9.0f, 0.01);
}

TEST_F(Slider, FewerThanTwoThumbnailsMakeOneSlotAtZero) {
  for (int count : {0, 1}) {
    SCOPED_TRACE(count);
    Restart();
    Store("LevelsUnlocked", 5);
    SliderMenu* slider = Build(count);
    Wait(1);
    slider->NextSlot();
    slider->PreviousButton();
    Wait(1);
    // One thumbnail leaves no gap to divide by, so the step is 0 and the position must stay a real
    // number.
    EXPECT_EQ(slider->ScrollSteps, 0.0f);
    EXPECT_FALSE(std::isnan(slider->k));
    EXPECT_EQ(Value(*slider), 0.0f);
    if (count == 1) {
      EXPECT_NEAR(slider->LevelThumbnails[0]->transform.localScale().x, slider->Element_Scale, 0.01);
    }
  }
}

TEST_F(Slider, SlotBoundariesBelongToTheLowerSlot) {
  const float steps = 0.25f;  // five thumbnails
  struct Case {
    float value;
    int slot;
  };
  // Slots rest at 0, 0.25, 0.5, 0.75 and 1. Halfway values such as 0.125 and 0.375 go down, 0.1251
  // goes up, and 0.9 lies past the last boundary at 0.875.
  for (const Case c : {Case{0, 0}, Case{0.125f, 0}, Case{0.1251f, 1}, Case{0.375f, 1}, Case{0.9f, 4}, Case{1, 4}}) {
    EXPECT_EQ(SliderMenu::SlotOf(c.value, steps, 5), c.slot) << c.value;
  }
}

}  // namespace
