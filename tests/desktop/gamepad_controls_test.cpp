// The gamepad in the whole game, fed as the window feeds it: its buttons are chosen in the Controls
// panel and stay chosen after a restart, B goes back on the screens but is the player's choice
// while a button is being chosen, and the chosen buttons and keys work in a level.
#include <gtest/gtest.h>

#include "engine/backends/desktop/desktop_input.hpp"
#include "engine/core/time.hpp"
#include "engine/services/key_bindings.hpp"
#include "engine/services/settings_store.hpp"
#include "engine/ui/text.hpp"
#include "tests/menu/menu_run.hpp"

using namespace engine;
using desktop::DesktopInput;

namespace {

class GamepadControls : public menu_test::MenuRun {
 protected:
  void TearDown() override {
    KeyBindings::ResetToDefaults();
    MenuRun::TearDown();
  }
  void GameStarted() override {
    input = DesktopInput{};
    SettingsStore::SetInt("ClaimReward", 1);
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      Frames(1);
      input.AfterFrame();
    }
  }
  void Tap(GamepadButton button) {
    input.GamepadButtonChanged(button, true);
    input.GamepadButtonChanged(button, false);
    Frame(3);
  }
  void OpenPadPage() {
    OpenMenu();
    Wait(5.5);  // the splash, then the main menu
    ASSERT_TRUE(Click("SettingsOpen"));
    Wait(0.6);
    ASSERT_TRUE(Click("ControlsOpen"));
    ASSERT_TRUE(Click("ControlsPadTab"));
    Frame();
  }
  static std::string Caption(const std::string& row) {
    GameObject* o = Named(row);
    auto* text = o ? o->GetComponentInChildren<Text>() : nullptr;
    return text ? text->text : "(no " + row + ")";
  }

  DesktopInput input;
};

TEST_F(GamepadControls, AChosenButtonHoldsAfterARestartAndWorksInALevel) {
  OpenPadPage();
  EXPECT_EQ(Caption("PadPauseButton"), "START");
  ASSERT_TRUE(Click("PadPauseButton"));
  Frame();
  EXPECT_EQ(Caption("PadPauseButton"), "PRESS A BUTTON");
  Tap(GamepadButton::DpadUp);  // the d-pad works the menus and cannot be chosen
  EXPECT_EQ(Caption("PadPauseButton"), "PRESS A BUTTON");
  Tap(GamepadButton::B);  // B would go back; here it is the choice
  EXPECT_EQ(Caption("PadPauseButton"), "B");
  EXPECT_EQ(Caption("PadHandbrakeButton"), "START") << "the handbrake takes the button pause gave up";
  EXPECT_TRUE(Active("ControlsPanel"));
  EXPECT_EQ(Time::timeScale, 1) << "no exit question";
  // With nothing being chosen, B goes back one step as Esc does: to the settings, to the menu, and
  // only there to the exit question.
  Tap(GamepadButton::B);
  EXPECT_FALSE(Active("ControlsPanel"));
  EXPECT_EQ(Time::timeScale, 1);
  Tap(GamepadButton::B);
  Wait(0.6);
  EXPECT_FALSE(Active("SettingsPanel"));
  EXPECT_EQ(Time::timeScale, 1);
  Tap(GamepadButton::B);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_TRUE(Active("ExitPanel"));

  Restart();
  OpenPadPage();
  EXPECT_EQ(Caption("PadPauseButton"), "B");
  EXPECT_EQ(Caption("PadHandbrakeButton"), "START");

  // In play B is the chosen pause, and a chosen pause key resumes.
  ASSERT_TRUE(KeyBindings::Bind(KeyAction::Pause, KeyCode::O));
  ASSERT_TRUE(engine().LoadSceneNow("1"));
  Frame(2);
  ASSERT_TRUE(Click("HintOk"));
  Wait(10);
  ASSERT_EQ(Time::timeScale, 1);
  input.GamepadButtonChanged(GamepadButton::Start, true);
  Frame(2);
  EXPECT_TRUE(Input::GetDriveControl(DriveControl::Handbrake)) << "Start holds the handbrake now";
  input.GamepadButtonChanged(GamepadButton::Start, false);
  Tap(GamepadButton::B);
  EXPECT_TRUE(Active("PausePanel"));
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_FALSE(Active("ExitPanel")) << "B pauses in play rather than going back";
  Wait(6);  // the pause interstitial has come and gone
  input.KeyDown(KeyCode::O);
  input.KeyUp(KeyCode::O);
  Frame(2);
  EXPECT_FALSE(Active("PausePanel"));
  EXPECT_EQ(Time::timeScale, 1);
}

}  // namespace
