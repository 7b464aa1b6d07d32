// The level's touch buttons show for a touch screen: after a finger on the screen, while one of
// them is held, or on a touch machine before any press; a key or a pad button fades them out.
// The stored setting can keep them always or never.
#include <gtest/gtest.h>

#include "engine/services/input.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/image.hpp"
#include "game/level/touch_controls.hpp"
#include "tests/level/level_run.hpp"

namespace level_test {
namespace {

using engine::Input;

class TouchButtons : public LevelRun {
 protected:
  game::TouchControls& Controls() { return *Named("TouchControls")->GetComponent<game::TouchControls>(); }
  float GasAlpha() { return Named("ThrottleControl")->GetComponent<engine::Image>()->color.a; }
  void Settle() { Frames(30); }  // longer than the fade
};

TEST_F(TouchButtons, ShowAfterATouchAndFadeAfterAKeyOrAPadButton) {
  Open("1");
  StartPlay();
  Settle();
  EXPECT_EQ(Controls().shown(), 0) << "a desktop without a touch screen, nothing pressed yet";
  EXPECT_EQ(GasAlpha(), 0);
  Input::NoteFingerDown();
  Frames(1);
  EXPECT_GT(Controls().shown(), 0);
  EXPECT_LT(Controls().shown(), 1) << "they fade in";
  Settle();
  EXPECT_EQ(Controls().shown(), 1);
  EXPECT_GT(GasAlpha(), 0.9f);
  Input::QueueKeyPress(engine::KeyCode::W);
  Settle();
  EXPECT_EQ(Controls().shown(), 0);
  Input::NoteFingerDown();
  Settle();
  Input::QueueButtonPress(engine::GamepadButton::A);
  Settle();
  EXPECT_EQ(Controls().shown(), 0) << "a pad button hides them as a key does";
  // Faded out, GAS still takes a press where it stands (a mouse press on it) and shows them.
  auto* gas = Named("ThrottleControl")->GetComponent<engine::HoldButton>();
  gas->SetPressed(true);
  Settle();
  EXPECT_EQ(Controls().shown(), 1);
  gas->SetPressed(false);
}

TEST_F(TouchButtons, ShowOnATouchScreenBeforeAnyPress) {
  Input::SetTouchScreen(true);
  Open("3");  // the plane's stick and lever
  StartPlay();
  Settle();
  EXPECT_EQ(Controls().shown(), 1);
  EXPECT_GT(Named("ThrottleUpControl")->GetComponent<engine::Image>()->color.a, 0.9f);
}

TEST_F(TouchButtons, TheSettingKeepsThemAlwaysOrNever) {
  struct Case {
    int setting;
    float afterTouch, afterKey;
  };
  for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{2, 0, 0}}) {
    SCOPED_TRACE(c.setting);
    engine::SettingsStore::SetInt("OnScreenButtons", c.setting);
    Open("1");
    StartPlay();
    Input::NoteFingerDown();
    Settle();
    EXPECT_EQ(Controls().shown(), c.afterTouch);
    Input::QueueKeyPress(engine::KeyCode::W);
    Settle();
    EXPECT_EQ(Controls().shown(), c.afterKey);
  }
}

}  // namespace
}  // namespace level_test
