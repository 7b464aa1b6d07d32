/*
 * Checks how separate UI parts work together across a tree of objects: which button a press
 * reaches, how a panel's state carries over to what it contains, and how a scroll area and its
 * scrollbar keep each other in step. The fixture's helpers build boxes, buttons and canvases in
 * 1280 by 720 units. A press goes to the front-most thing that can take it, which depends on
 * canvas order, creation order, active state, alpha and raycastTarget.
 */
#include "engine/ui/ui_tree.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/ui_pointer.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
class UiTree : public testing_support::FreshRun {
 protected:
  // The button a press at a point of a 1280 × 720 canvas reaches.
  static Button* ButtonAt(Vector2 canvasPoint) { return TargetAt(canvasPoint / Vector2{1280, 720}).button; }
  static GameObject* Box(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // With both anchors on the parent's lower-left corner, centre is measured from that corner and
    // size is the element's full size. Nested boxes therefore use coordinates of their parent, not
    // of the canvas.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return go;
  }
  static Button* MakeButton(const std::string& name, GameObject* parent, Vector2 centre) {
    GameObject* go = Box(name, parent, centre, {200, 80});
    go->AddComponent<Image>();
    return go->AddComponent<Button>();
  }
  static GameObject* MakeCanvas(const std::string& name, int order) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Canvas>()->sortingOrder = order;
    return go;
  }
};
}  // namespace

TEST_F(UiTree, APressReachesTheTopMostButtonUnlessSomethingCoversIt) {
  GameObject* menu = MakeCanvas("Menu", 0);
  Button* play = MakeButton("Play", menu, {200, 200});
  Button* locked = MakeButton("Level2", menu, {600, 200});
  locked->interactable = false;
  Button* under = MakeButton("Settings", menu, {1000, 200});
  Button* iconed = MakeButton("Garage", menu, {200, 500});
  GameObject* icon = Box("Icon", &iconed->gameObject(), {20, 20}, {40, 40});
  icon->AddComponent<Image>();
  // Siblings created later lie on top, so this notice covers Settings. It has no button in it or
  // above it, and the press ends there with null instead of falling through.
  GameObject* cover = Box("Notice", menu, {1000, 200}, {300, 300});
  cover->AddComponent<Image>();
  GameObject* glass = Box("Glass", menu, {200, 200}, {300, 300});
  glass->AddComponent<Image>()->raycastTarget = false;  // drawn over Play, lets presses through
  Button* shop = MakeButton("Shop", menu, {1000, 650});
  GameObject* veil = Box("Veil", menu, {1000, 650}, {300, 100});
  veil->AddComponent<Image>()->color.a = 0;  // faded out entirely: nothing to see, nothing to press

  GameObject* popup = MakeCanvas("Popup", 5);
  Button* ok = MakeButton("Ok", popup, {600, 500});
  GameObject* hidden = GameObject::Create("Hidden", popup);
  MakeButton("Gone", hidden, {1000, 500});
  // The button named Gone stays active itself. It drops out because its parent is switched off.
  hidden->SetActive(false);
  // Created later but drawn first: the menu canvas's order is higher than this one's.
  GameObject* back = MakeCanvas("Backdrop", -1);
  MakeButton("Behind", back, {600, 500});

  struct Case {
    Vector2 point;
    Button* expected;
    const char* what;
  };
  // At (600, 500) both Ok and Behind lie under the point. Ok wins by its canvas order of 5 against
  // -1, although Behind was created later.
  const Case cases[] = {
      {{200, 200}, play, "through a pane that lets presses pass"},
      {{600, 200}, locked, "a locked button takes the press (and cannot act on it)"},
      {{1000, 200}, nullptr, "a covering notice shields the button under it"},
      {{1000, 650}, shop, "through an image faded out entirely"},
      {{215, 515}, iconed, "an icon passes the press to its button"},
      {{600, 500}, ok, "the higher canvas wins"},
      {{1000, 500}, nullptr, "inactive objects are not there"},
      {{50, 700}, nullptr, "empty canvas"},
  };
  for (const Case& c : cases) EXPECT_EQ(ButtonAt(c.point), c.expected) << c.what;
  (void)under;

  auto order = CanvasesInDrawOrder();
  // The size is asserted first, since front and back on an empty vector are undefined. The orders
  // -1, 0 and 5 put the backdrop first and the popup last.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order.front()->name(), "Backdrop");
  EXPECT_EQ(order.back()->name(), "Popup");
}

TEST_F(UiTree, AClosingPanelFadesOrShrinksItsContentAway) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  GameObject* panel = Box("PausePanel", canvas, {640, 360}, {600, 400});
  // Passing true starts the panel open, so its button can be pressed before the toggle. The
  // button's centre is at (340 + 300, 160 + 200) = (640, 360), the same point that is tried again
  // after closing.
  auto* toggle = panel->AddComponent<PanelTween>(true);
  Button* resume = MakeButton("ResumeGame", panel, {300, 200});
  EXPECT_EQ(ButtonAt(CanvasRect(resume->gameObject()).center()), resume);
  toggle->Toggle();
  Wait(0.5);
  EXPECT_EQ(ButtonAt({640, 360}), nullptr);

  GameObject* fade = Box("FadePanel", canvas, {640, 360}, {1280, 720});
  auto* fader = fade->AddComponent<PanelTween>(true);
  fader->animation = PanelTween::Animation::Fade;
  // The label has no tween of its own, so a value between 0 and 1 can only come from the fading
  // panel above it.
  GameObject* label = GameObject::Create("Label", fade);
  EXPECT_FLOAT_EQ(UiAlpha(*label), 1.0f);
  fader->Toggle();
  Wait(0.15);
  EXPECT_GT(UiAlpha(*label), 0.0f);
  EXPECT_LT(UiAlpha(*label), 1.0f);
}

TEST_F(UiTree, ScrollingAreaShowsTheContentEndThatTheScrollbarPicks) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  GameObject* view = Box("Slider", canvas, {640, 360}, {400, 200});
  GameObject* bar = GameObject::Create("HorizontalScrollBar", canvas);
  auto* scrollbar = bar->AddComponent<Scrollbar>();
  GameObject* strip = GameObject::Create("ScrollContent", view);
  auto* content = strip->AddComponent<RectTransform>();
  // Anchored and pivoted on the left edge, the content lines up with the view's left side at value
  // 0. It is 1200 wide in a view of 400, which leaves 800 units to scroll.
  content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
  content->sizeDelta = {1200, 200};
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontalScrollbar = scrollbar;
  int drags = 0;
  scroll->onDrag.AddListener([&] { ++drags; });
  std::vector<float> values;
  scrollbar->onValueChanged.AddListener([&](float v) { values.push_back(v); });

  const float viewLeft = CanvasRect(*view).x;
  scroll->Apply();
  EXPECT_FLOAT_EQ(CanvasRect(*strip).x, viewLeft);
  // A plain write to value notifies nobody, so the content follows only once a frame has run. At 1
  // its left edge is 800 units left of the view's, and the right edges meet.
  scrollbar->value = 1;
  Frames(1);
  EXPECT_FLOAT_EQ(CanvasRect(*strip).max().x, CanvasRect(*view).max().x);
  // Dragging to the right moves the content right, which lowers the value: (800 - 400) / 800 =
  // 0.5. Position, scrollbar and listeners are all up to date without a frame, and values holds
  // just this change because the write above was silent.
  scroll->Drag(400);  // half of the 800 units the content overhangs
  EXPECT_FLOAT_EQ(scrollbar->value, 0.5f);
  EXPECT_FLOAT_EQ(CanvasRect(*strip).x, viewLeft - 400);
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(values, (std::vector<float>{0.5f}));
  // The drag goes far beyond the 400 units left, so the value stops at 0.
  scroll->Drag(5000);
  EXPECT_FLOAT_EQ(scrollbar->value, 0.0f);
}
