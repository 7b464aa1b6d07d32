// The game's own scenes in the window: the first scene (the menu, or whatever the game opens
// with) and level "1" are drawn as their UI says, and a click on a button on screen invokes it.
#include <gtest/gtest.h>

#include "engine/backends/desktop/ad_overlay.hpp"
#include "engine/backends/desktop/render_plan.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_pointer.hpp"
#include "game/autoplay/autoplay_bot.hpp"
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
      const Vector2 px =
          PixelOf(e.fraction * Vector2{1280, 720}, {static_cast<float>(p.width), static_cast<float>(p.height)});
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
      const PointerTarget t = TargetAt(r.center() / Vector2{1280, 720});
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

namespace {

// Plays the game in the window as a person would: clicks at the controls' places on screen and
// the keyboard.
class PlayedGame : public GameWindow {
 protected:
  // Frames until `ready` holds, drawing every few frames; false after `seconds`.
  template <class Ready>
  bool Until(Ready ready, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (ready()) return true;
      frontend().PumpEvents(engine(), true);
      engine().Step(1.0 / 60);
      frontend().AfterStep(engine());
      if (i % 8 == 0) {
        frontend().Render(engine());
        frontend().Present();
      }
    }
    return false;
  }
  bool UntilActive(const std::string& name, double seconds) {
    return Until(
        [&] {
          GameObject* o = GameObject::Find(name);
          return o && o->activeInHierarchy();
        },
        seconds);
  }
  // Waits until the named button is on top where it is drawn, then clicks at its middle.
  void ClickOn(const std::string& name) {
    Vector2 centre, size;
    const bool reachable = Until(
        [&] {
          GameObject* o = GameObject::Find(name);
          Button* b = o ? o->GetComponent<Button>() : nullptr;
          if (!b || !b->CanClick()) return false;
          const Canvas* canvas = Canvas::Of(*o);
          size = canvas ? canvas->size() : Vector2{1280, 720};
          centre = CanvasRect(*o).center();
          return TargetAt(centre / size).button == b;
        },
        12);
    ASSERT_TRUE(reachable) << name << " did not come up";
    frontend().PushClick(PixelOf(centre, window(), size));
    Frame();
  }
};

}  // namespace

TEST_F(PlayedGame, FromTheMenuThroughLevelOneToItsCompletionWithClicksAndTheBotDriving) {
  if (!engine().HasScene("1")) GTEST_SKIP() << "the game has no scene \"1\" yet";
  ASSERT_TRUE(engine().LoadSceneNow(engine().SceneNameAt(0)));
  for (const char* control : {"Yes", "ClaimReward", "PlayButton", "StartLevel_button", "LoadLevel1", "HintOk"}) {
    ClickOn(control);
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(engine().activeScene()->name(), "1");
  ASSERT_TRUE(UntilActive("InGameUI", 5));
  // The road winds: the autoplay bot drives it with the player's controls, as a player would.
  auto* bot = GameObject::Create("AutoplayBot")->AddComponent<game::AutoplayBot>();
  bot->levels = {"1"};
  bot->quitWhenDone = false;
  EXPECT_TRUE(UntilActive("LevelCompleteP", 90)) << "the bot drives the road to the finish";
  // The completion interstitial covers the panel until the player closes it.
  ASSERT_TRUE(Until([] { return desktop::AdScreenShowing(); }, 5));
  SavePicture(Shot(), "level_1_complete_ad.png");
  frontend().PushClick(PixelOf(desktop::AdCloseRect().center() * Vector2{1280, 720}, window()));
  Frame(2);
  EXPECT_FALSE(desktop::AdScreenShowing());
  ClickOn("LoadNextLevel");  // the completion panel's control is there to be clicked
  SavePicture(Shot(), "level_1_next.png");
}

namespace {

// The game in a window wider than 16:9: the canvases widen to its shape.
class WideGame : public PlayedGame {
 protected:
  desktop::DesktopOptions Options() const override {
    desktop::DesktopOptions o = PlayedGame::Options();
    o.width = 1600;
    o.height = 600;
    return o;
  }
};

}  // namespace

TEST_F(WideGame, TheMenusKeepTheirShapeAndTakeClicksWhereTheyAreDrawn) {
  ASSERT_TRUE(engine().LoadSceneNow(engine().SceneNameAt(0)));
  for (const char* control : {"Yes", "ClaimReward", "SettingsOpen", "ControlsOpen"}) {
    ClickOn(control);
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(UntilActive("ControlsBox", 2));
  Frame(30);
  SavePicture(Shot(), "wide_controls.png");
  // The box (1100 × 640 units) is drawn at 1100 × 640 × 600 / 720 pixels in the middle.
  GameObject* controls = GameObject::Find("ControlsBox");
  const UiRect box = CanvasRect(*controls);
  EXPECT_NEAR(box.width / box.height, 1100.0f / 640.0f, 1e-3f);
  EXPECT_NEAR(box.center().x, 1600.0f * 720 / 600 / 2, 0.5f) << "in the middle of the widened canvas";
  ExpectUiAsTheTreeSays();
  ClickOn("ControlsCarTab");
  ClickOn("ControlsClose");
  EXPECT_FALSE(controls->activeInHierarchy());
}
