// The game's own scenes in the window: the first scene (the menu, or whatever the game opens
// with) and level "1" are drawn as their UI says, and a click on a button on screen invokes it.
#include <gtest/gtest.h>

#include "engine/backends/desktop/ui_pointer.hpp"
#include "engine/backends/desktop/render_plan.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/desktop/ui_fixture.hpp"
#include "tests/desktop/ui_oracle.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

class GameWindow : public WindowRun {
 protected:
  void SetUp() override {
    WindowRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    StartGame();
  }

  // With the cameras off (a known backdrop behind the UI), the picture matches the UI tree
  // wherever the tree is certain, and something certain is seen.
  void ExpectUiAsTheTreeSays() {
    for (Camera* c : Camera::allCameras()) c->SetEnabled(false);
    const desktop::Picture p = Shot();
    const auto expected = ExpectedUiGrid(32, 18, desktop::kNoCameraColour);
    EXPECT_FALSE(expected.empty()) << "no opaque panel on screen";
    int wrong = 0;
    for (const UiExpectation& e : expected) {
      const Vector2 px = PixelOf(e.fraction * Vector2{1280, 720}, {static_cast<float>(p.width), static_cast<float>(p.height)});
      const auto got = p.At(static_cast<int>(px.x), static_cast<int>(px.y));
      if (!Near(got, e.color) && ++wrong <= 5)
        ADD_FAILURE() << e.object << " at " << px.x << "," << px.y << ": drawn " << int(got.r) << "," << int(got.g)
                      << "," << int(got.b) << ", expected " << e.color.r * 255 << "," << e.color.g * 255 << ","
                      << e.color.b * 255;
    }
    EXPECT_EQ(wrong, 0) << "of " << expected.size() << " points";
  }

  // A button the pointer reaches at its centre, if the scene shows one.
  Button* ReachableButton() {
    for (Button* b : FindObjectsOfType<Button>()) {
      if (!b->CanClick()) continue;
      const UiRect r = CanvasRect(b->gameObject());
      const desktop::PointerTarget t = desktop::TargetAt(r.center() / Vector2{1280, 720});
      if (r.width > 0 && t.button == b) return b;
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(GameWindow, TheFirstSceneIsDrawnAsItsUiSays) {
  const std::string first = engine().SceneNameAt(0);
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(engine().LoadSceneNow(first));
  Frame(90);
  const desktop::Picture p = Shot();
  SavePicture(p, "first_scene.png");
  EXPECT_GT(DistinctColours(p), 8) << "not a blank window";
  ExpectUiAsTheTreeSays();
}

TEST_F(GameWindow, LevelOneIsDrawnWithItsSceneAndPanels) {
  if (!engine().HasScene("1")) GTEST_SKIP() << "the game has no scene \"1\" yet";
  ASSERT_TRUE(engine().LoadSceneNow("1"));
  Frame(60);
  const desktop::Picture p = Shot();
  SavePicture(p, "level_1.png");
  EXPECT_GT(DistinctColours(p), 20) << "not a blank window";
  EXPECT_GT(frontend().meshesDrawn(), 0) << "the level's objects are seen";
  ExpectUiAsTheTreeSays();
}

TEST_F(GameWindow, AClickAtAButtonOnScreenInvokesIt) {
  ASSERT_TRUE(engine().LoadSceneNow(engine().SceneNameAt(0)));
  Frame(90);
  Button* button = ReachableButton();
  if (!button) GTEST_SKIP() << "the first scene shows no button yet";
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  const Vector2 centre = CanvasRect(button->gameObject()).center();
  frontend().PushClick(PixelOf(centre, window()));
  Frame();
  EXPECT_EQ(clicks, 1) << button->name();
}
