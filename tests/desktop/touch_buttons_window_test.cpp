// The touch buttons in the window: a desktop level shows the scene where GAS would stand; a finger
// on the screen brings GAS in its green, and a key fades it out again.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/desktop/ui_fixture.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

using TouchButtonsWindow = WindowRun;

TEST_F(TouchButtonsWindow, ShowAfterATouchOnlyAndFadeAfterAKey) {
  StartGame();
  if (!engine().HasScene("4")) GTEST_SKIP() << "the game has no scene \"4\"";
  ASSERT_TRUE(engine().LoadSceneNow("4"));  // a plane on its runway: the view holds still
  Frame(2);
  GameObject* start = GameObject::Find("StartLevel");
  ASSERT_NE(start, nullptr);
  start->GetComponent<Button>()->Click();
  const UiRect gas = CanvasRect(*GameObject::Find("ThrottleUpControl"));
  const auto gasPixel = [&] {
    const Vector2 px = PixelOf(gas.center());
    return Shot().At(static_cast<int>(px.x), static_cast<int>(px.y));
  };
  const Color green{0.2f, 0.75f, 0.3f, 1};
  Frame(30);
  EXPECT_FALSE(Near(gasPixel(), green, 40)) << "no touch yet: no POWER + button";
  Input::NoteFingerDown();
  Frame(30);
  EXPECT_TRUE(Near(gasPixel(), green, 40)) << "after a touch the green POWER + shows";
  Input::QueueKeyPress(KeyCode::W);
  Frame(30);
  EXPECT_FALSE(Near(gasPixel(), green, 40)) << "a key fades it out";
}

}  // namespace
