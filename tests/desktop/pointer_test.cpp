// What a press reaches in the UI: the top-most object that catches the pointer, by canvas order
// and hierarchy, and the controls at or above it.
#include <gtest/gtest.h>

#include "engine/ui/hold_button.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_pointer.hpp"
#include "tests/desktop/ui_fixture.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

// Tests build a small UI, run a frame or more so that it is laid out, then ask TargetAt what lies
// under a point. At names the object that caught the press, ButtonAt the button that would receive
// it, and the two differ when a child of the button is hit.
class PointerRun : public testing_support::FreshRun {
 protected:
  // The name of the object a press at a canvas point reaches ("" for none).
  std::string At(Vector2 canvasPoint, Vector2 reference = {1280, 720}) {
    // TargetAt takes fractions of the window, so a canvas point is divided by the canvas size:
    // {640, 360} of {1280, 720} becomes {0.5, 0.5}.
    const PointerTarget t = TargetAt(canvasPoint / reference);
    return t.object ? t.object->name : "";
  }
  std::string ButtonAt(Vector2 canvasPoint) {
    const PointerTarget t = TargetAt(canvasPoint / Vector2{1280, 720});
    return t.button ? t.button->name() : "";
  }
};

}  // namespace

// Window pixels count down from the top and fractions count up from the bottom, so y = 720 of 720
// gives 0. The third case uses another size to show that both axes are scaled by the window given.
TEST(WindowFractionTest, FlipsTheWindowsDownwardYAndScalesBySize) {
  EXPECT_EQ(WindowFraction({0, 0}, {1280, 720}), Vector2(0, 1));
  EXPECT_EQ(WindowFraction({640, 720}, {1280, 720}), Vector2(0.5f, 0));
  EXPECT_EQ(WindowFraction({960, 180}, {1920, 360}), Vector2(0.5f, 0.5f));
  EXPECT_EQ(WindowFraction({10, 10}, {0, 0}), Vector2(0, 0)) << "a window of no size maps nowhere";
}

TEST_F(PointerRun, TheLaterSiblingAndTheHigherCanvasAreOnTop) {
  GameObject* low = MakeCanvas("Low", 0);
  GameObject* high = MakeCanvas("High", 5);
  // Positions are centres: First spans x 200 to 400 and Second 250 to 450. So 220 lies on First
  // alone, while 300 lies on both and goes to the later sibling.
  MakeButton("First", low, {300, 300}, {200, 100}, nullptr);
  MakeButton("Second", low, {350, 300}, {200, 100}, nullptr);  // overlaps First on its right
  MakeButton("OnHighCanvas", high, {600, 300}, {200, 100}, nullptr);
  // It spans x 520 to 720 and OnHighCanvas 500 to 700. At 650 both are hit and the canvas order
  // decides, although this one was made last; at 715 only this one is left.
  MakeButton("UnderHigh", low, {620, 300}, {200, 100}, nullptr);  // made later, but lower canvas
  Frames(1);
  const struct {
    Vector2 point;
    const char* expected;
  } cases[] = {
      {{220, 300}, "First"},        {{300, 300}, "Second"},    {{440, 300}, "Second"},
      {{650, 300}, "OnHighCanvas"}, {{715, 300}, "UnderHigh"}, {{1000, 600}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(At(c.point), c.expected) << "at " << c.point.x << "," << c.point.y;
}

TEST_F(PointerRun, APressReachesTheButtonAboveALabelOrImageInsideIt) {
  GameObject* canvas = MakeCanvas("Canvas");
  Button* play = MakeButton("Play", canvas, {640, 360}, {300, 100}, nullptr);
  GameObject* icon = MakeElement("Icon", &play->gameObject(), {0, 0}, {50, 50});
  // Both anchors at the button's middle put the icon's centre at {640, 360}. It covers x 615 to
  // 665, so the press at 520 misses it but is still on the button, which starts at 490.
  icon->GetComponent<RectTransform>()->anchorMin = icon->GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};
  icon->AddComponent<Image>();
  MakeElement("Label", &play->gameObject(), {0, 0}, {300, 100})->AddComponent<Text>()->text = "Play";
  Frames(1);
  EXPECT_EQ(At({640, 360}), "Icon");
  EXPECT_EQ(ButtonAt({640, 360}), "Play");
  EXPECT_EQ(ButtonAt({520, 360}), "Play") << "the label catches nothing; the button's own image does";
}

TEST_F(PointerRun, CoveringPanelsShieldWhatLiesBeneathUnlessTheyCannotBeSeenOrCatch) {
  GameObject* canvas = MakeCanvas("Canvas");
  // Each button lies under its own larger overlay at the same centre, and all the buttons are made
  // first. The overlays are therefore on top, and only their settings decide whether a press gets
  // through.
  MakeButton("Pause", canvas, {100, 650}, {100, 80}, nullptr);
  MakeButton("Restart", canvas, {300, 650}, {100, 80}, nullptr);
  MakeButton("Next", canvas, {500, 650}, {100, 80}, nullptr);
  MakeButton("Menu", canvas, {700, 650}, {100, 80}, nullptr);
  MakePanel("Cover", canvas, {100, 650}, {150, 150}, {0, 0, 0, 0.5f});
  MakePanel("FadedOut", canvas, {300, 650}, {150, 150}, {0, 0, 0, 0});
  MakePanel("NoRaycast", canvas, {500, 650}, {150, 150}, {0, 0, 0, 1})->raycastTarget = false;
  Image* off = MakePanel("Disabled", canvas, {700, 650}, {150, 150}, {0, 0, 0, 1});
  // This switches off the image component alone; its object stays active in the hierarchy.
  off->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(ButtonAt({100, 650}), "") << "a half-see-through panel still covers";
  EXPECT_EQ(At({100, 650}), "Cover");
  EXPECT_EQ(ButtonAt({300, 650}), "Restart") << "a fully faded overlay lets presses through";
  EXPECT_EQ(ButtonAt({500, 650}), "Next");
  EXPECT_EQ(ButtonAt({700, 650}), "Menu");
}

TEST_F(PointerRun, InactiveAndClosedPanelsCatchNothing) {
  GameObject* canvas = MakeCanvas("Canvas");
  // All three share one centre and size, and the later ones would win if they caught the pointer.
  // Reaching Behind therefore proves that both the inactive button and the closed panel are passed
  // over.
  MakeButton("Behind", canvas, {640, 360}, {400, 300}, nullptr);
  MakeButton("Hidden", canvas, {640, 360}, {400, 300}, nullptr)->gameObject().SetActive(false);
  Image* panel = MakePanel("Panel", canvas, {640, 360}, {400, 300}, {0, 0, 0, 1});
  panel->gameObject().AddComponent<PanelTween>();  // starts closed: scale 0 and switched off
  Frames(1);
  EXPECT_EQ(ButtonAt({640, 360}), "Behind");
  panel->GetComponent<PanelTween>()->Toggle();
  // The panel opens over time, so frames must run between Toggle and the check.
  Frames(30);
  EXPECT_EQ(At({640, 360}), "Panel") << "open, the panel covers the button";
}

TEST_F(PointerRun, NonInteractableButtonsTakeThePressAndHoldControlsAreFound) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeButton("Below", canvas, {640, 360}, {200, 200}, nullptr);
  // Locked is the later sibling and so lies over Below. TargetAt must still return it: if it were
  // skipped, the press would fall through to Below.
  MakeButton("Locked", canvas, {640, 360}, {100, 100}, nullptr)->interactable = false;
  GameObject* pedal = MakeElement("Throttle", canvas, {1150, 120}, {150, 150});
  pedal->AddComponent<HoldButton>();
  Frames(1);
  const PointerTarget t = TargetAt(Vector2{640, 360} / Vector2{1280, 720});
  ASSERT_NE(t.button, nullptr);
  EXPECT_EQ(t.button->name(), "Locked");
  EXPECT_FALSE(t.button->CanClick()) << "and so nothing beneath it is pressed";
  // Throttle has a HoldButton and no Button, so it is looked for in the target's hold field.
  const PointerTarget p = TargetAt(Vector2{1150, 120} / Vector2{1280, 720});
  ASSERT_NE(p.hold, nullptr);
  EXPECT_EQ(p.hold->name(), "Throttle");
}

TEST_F(PointerRun, ScrollAreasHideTheirContentOutsideThemselves) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* view = MakeElement("View", canvas, {640, 360}, {400, 200});
  view->AddComponent<ScrollRect>();
  // A level button that sticks out of the view on the right.
  MakeButton("Level9", view, {380, 100}, {100, 100}, nullptr);
  Frames(1);
  EXPECT_EQ(ButtonAt({820, 360}), "Level9");
  EXPECT_EQ(ButtonAt({860, 360}), "") << "outside the view the button is clipped away";
}

TEST_F(PointerRun, CanvasesWithAnotherReferenceResolutionMapTheWindowTheSameWay) {
  GameObject* canvas = MakeCanvas("Small");
  canvas->GetComponent<Canvas>()->referenceResolution = {800, 600};
  MakeButton("Corner", canvas, {750, 550}, {100, 100}, nullptr);
  Frames(1);
  // The point is turned into a window fraction by its own 800 × 600 canvas, then scaled to 1280 ×
  // 720 because ButtonAt divides by that again. {750, 550} goes in as {1200, 660} and reaches
  // TargetAt as about {0.94, 0.92}.
  EXPECT_EQ(ButtonAt(Vector2{750, 550} / Vector2{800, 600} * Vector2{1280, 720}), "Corner");
}
