/*
 * Checks the layout arithmetic that turns anchors, pivot, position and size into a rectangle on a
 * 1280 by 720 canvas, with y counted upwards from the bottom-left corner. Each test builds
 * elements under the fixture's canvas with Element and compares CanvasRect with figures worked out
 * by hand. The second test nests elements, then scales and moves the parent to see the children
 * follow.
 */
#include <ostream>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/fresh_run.hpp"

namespace engine {
// It has to be in the namespace of UiRect, because googletest's message streaming finds it by
// argument-dependent lookup. A version outside the namespace would not be found.
std::ostream& operator<<(std::ostream& os, const UiRect& r) {
  return os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace engine

using namespace engine;

namespace {
class Layout : public testing_support::FreshRun {
 protected:
  void SetUp() override {
    // Overriding SetUp replaces the base version, so it is called here by hand, before the canvas
    // is created in the fresh run.
    FreshRun::SetUp();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }
  // Where both anchors coincide, size is the element's own size. Where they lie apart, it is added
  // to the span between them, so a negative size leaves a margin.
  static RectTransform* Element(GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create("Element", parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
  }
  GameObject* canvas = nullptr;
};

void ExpectRect(const UiRect& actual, const UiRect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << ": " << actual;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << ": " << actual;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what << ": " << actual;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what << ": " << actual;
}
}  // namespace

TEST_F(Layout, ElementRectanglesOnTheReferenceCanvas) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    UiRect expected;
  };
  // In the top-right row the pivot sits at (1280 - 10, 720 - 10) = (1270, 710), and taking off the
  // full size of 100 by 40 gives (1170, 670). In the stretched row the width is 1280 - 20 = 1260,
  // centred on 640, so the left edge is at 10.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {1170, 670, 100, 40}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 1260, 700}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}},
      {"offset from centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, -50}, {10, 10}, {740, 310, 10, 10}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = Element(canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    ExpectRect(CanvasRect(rt->gameObject()), c.expected, c.what);
  }
}

TEST_F(Layout, ChildrenFollowTheirParentsLayoutMoveAndScale) {
  // The panel covers (440, 260) to (840, 460). The header's anchors take its upper half, from y =
  // 260 + 100 = 360, and the button starts 20 units in from its lower-left corner.
  RectTransform* panel = Element(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  RectTransform* header = Element(&panel->gameObject(), {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* button = Element(&panel->gameObject(), {0, 0}, {0, 0}, {0, 0}, {20, 20}, {100, 40});
  ExpectRect(CanvasRect(header->gameObject()), {440, 360, 400, 100}, "upper half of the panel");
  ExpectRect(CanvasRect(button->gameObject()), {460, 280, 100, 40}, "fixed size inside the panel");

  // The scale works on offsets as well as sizes: the panel's corner moves to (540, 310), and the
  // button's inset of 20 becomes 10, which puts it at (550, 320).
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(CanvasRect(panel->gameObject()), {540, 310, 200, 100}, "scaled about its pivot");
  ExpectRect(CanvasRect(button->gameObject()), {550, 320, 50, 20}, "a child shrinks with its parent");

  panel->transform().SetLocalScale({0, 0, 0});
  EXPECT_FLOAT_EQ(CanvasRect(button->gameObject()).width, 0.0f) << "a closed panel hides its children";
  EXPECT_EQ(UiScale(button->gameObject()), (Vector2{0, 0}));

  panel->transform().SetLocalScale({1, 1, 1});
  // The local position is added to the place the anchors give and does not replace it, so the
  // button goes from x = 460 to -540.
  panel->transform().SetLocalPosition({-1000, 0, 0});  // what a position tween moves
  ExpectRect(CanvasRect(button->gameObject()), {-540, 280, 100, 40}, "moved with its parent");

  GameObject* plain = GameObject::Create("Group", canvas);  // no RectTransform: fills its parent
  // The plain group passes on the full canvas, so the element ends at its right edge and starts at
  // 1280 - 50 = 1230. The point at x = 1200 is just left of it.
  RectTransform* inPlain = Element(plain, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50});
  ExpectRect(CanvasRect(inPlain->gameObject()), {1230, 0, 50, 50}, "through a plain object");
  EXPECT_TRUE(CanvasRect(inPlain->gameObject()).Contains({1255, 25}));
  EXPECT_FALSE(CanvasRect(inPlain->gameObject()).Contains({1200, 25}));
  EXPECT_EQ(Canvas::Of(inPlain->gameObject()), canvas->GetComponent<Canvas>());
}
