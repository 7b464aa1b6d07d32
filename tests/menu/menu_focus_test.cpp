// The menu by keys: the focus starts on a screen's main action, Return before any focus presses
// it at once, an open panel keeps the focus to itself, Esc backs out of the settings' panels one
// step at a time, and a held Return clicks once.
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/ui/text.hpp"

#include <utility>
#include <vector>
#include "game/menu/mm_controller.hpp"
#include "tests/menu/menu_run.hpp"

namespace {

using engine::FocusNavigator;
using engine::Input;
using engine::KeyCode;

class MenuFocus : public menu_test::MenuRun {
 protected:
  void OpenMainMenu() {
    game::MMController::DirectLS = false;
    Store("ClaimReward", 1);
    OpenMenu();
    Frames(400);  // the splash, its fade, then the main menu
  }
  void Key(KeyCode key) {
    Input::QueueKeyPress(key);
    Frames(3);
  }
  static std::string Focused() {
    engine::Button* b = FocusNavigator::Current();
    return b ? b->gameObject().name : "<none>";
  }
  static bool Inside(const std::string& name, const std::string& panel) {
    for (auto* o = Named(name); o; o = o->parent())
      if (o->name == panel) return true;
    return false;
  }
  static std::string Caption(const std::string& name) {
    auto* text = Named(name)->GetComponentInChildren<engine::Text>();
    return text ? text->text : "<none>";
  }
};

TEST_F(MenuFocus, TheFirstArrowLandsOnPlayAndTheFirstReturnPressesIt) {
  OpenMainMenu();
  EXPECT_EQ(Focused(), "<none>") << "no focus before a key";
  Key(KeyCode::DownArrow);
  EXPECT_EQ(Focused(), "PlayButton");
  Restart();
  OpenMainMenu();
  Key(KeyCode::Return);
  Frames(70);
  EXPECT_FALSE(Active("MMPanel")) << "PLAY pressed on the first Return";
}

TEST_F(MenuFocus, OpenSettingsKeepsTheFocusAndEscBacksOutOneStepAtATime) {
  OpenMainMenu();
  Key(KeyCode::DownArrow);
  engine::FindObjectOfType<FocusNavigator>()->Focus(Named("SettingsOpen")->GetComponent<engine::Button>());
  Key(KeyCode::Return);
  Frames(40);
  EXPECT_TRUE(Inside(Focused(), "SettingsPanel")) << Focused() << " is behind the settings";
  for (int i = 0; i < 8; ++i) {
    Key(KeyCode::RightArrow);
    Key(KeyCode::DownArrow);
    EXPECT_TRUE(Inside(Focused(), "SettingsPanel")) << Focused() << " is behind the settings";
  }
  ASSERT_TRUE(Click("ControlsOpen"));
  Frames(2);
  Key(KeyCode::Escape);
  EXPECT_FALSE(Active("ControlsPanel"));
  EXPECT_FALSE(Active("ExitPanel"));
  Frames(40);
  EXPECT_TRUE(Active("SettingsPanel"));
  Key(KeyCode::Escape);
  Frames(40);
  EXPECT_FALSE(Active("SettingsPanel"));
  EXPECT_FALSE(Active("ExitPanel"));
  Key(KeyCode::Escape);
  Frames(40);
  EXPECT_TRUE(Active("ExitPanel")) << "only the main menu asks to leave";
  EXPECT_EQ(Focused(), "exitclose") << "KEEP PLAYING, never QUIT";
}

TEST_F(MenuFocus, AHeldReturnClicksOnce) {
  OpenMainMenu();
  ASSERT_TRUE(Click("SettingsOpen"));
  Frames(40);
  Key(KeyCode::DownArrow);
  engine::FindObjectOfType<FocusNavigator>()->Focus(Named("MasterDown")->GetComponent<engine::Button>());
  Input::SetKeyHeld(KeyCode::Return, true);
  Frames(120);
  Input::SetKeyHeld(KeyCode::Return, false);
  Frames(2);
  EXPECT_EQ(Caption("MasterValue"), "90%");
}

// MODES by keys: the focus lands on the stunt park, the screen's one choice, not on BACK; the garage
// after it starts on STUNT, the garage after PLAY on START again.
TEST_F(MenuFocus, TheModesScreenStartsOnTheStuntParkAndItsGarageOnStunt) {
  OpenMainMenu();
  Key(KeyCode::DownArrow);
  engine::FindObjectOfType<FocusNavigator>()->Focus(Named("OpenLevelTypePanel")->GetComponent<engine::Button>());
  Key(KeyCode::Return);
  Frames(90);  // the fade between the two screens
  ASSERT_TRUE(Active("LevelTypePanel"));
  EXPECT_EQ(Focused(), "SelectLevelType");
  Key(KeyCode::Return);
  Frames(330);
  ASSERT_TRUE(Active("CarSelectPanel"));
  ASSERT_TRUE(Active("StartStuntLevel"));
  EXPECT_EQ(Focused(), "StartStuntLevel");

  ASSERT_TRUE(Click("BackToMM"));
  Frames(330);
  ASSERT_TRUE(Active("MMPanel"));
  ASSERT_EQ(Focused(), "PlayButton");
  Key(KeyCode::Return);
  Frames(330);
  ASSERT_TRUE(Active("CarSelectPanel"));
  EXPECT_EQ(Focused(), "StartLevel_button");
}

// From a new start of the program with level 3 launched last time and five levels open: the
// garage's keys start on START, and the mission select opens on level 4, steps right to 5 (the
// last open one, where it stays) and left in order, the carousel following.
TEST_F(MenuFocus, TheGarageStartsOnStartAndTheMissionsOnTheNextLevelInOrder) {
  Store("currentLevel", 3);
  Store("LevelsUnlocked", 5);
  OpenMainMenu();
  ASSERT_TRUE(Click("PlayButton"));
  Frames(330);
  ASSERT_TRUE(Active("CarSelectPanel"));
  Key(KeyCode::DownArrow);
  EXPECT_EQ(Focused(), "StartLevel_button") << "START, not BACK";
  Key(KeyCode::Return);
  Frames(330);
  ASSERT_TRUE(Active("TransportMissionPanel"));
  EXPECT_EQ(Focused(), "LoadLevel4");
  for (const auto& [key, expected] : std::vector<std::pair<KeyCode, const char*>>{{KeyCode::RightArrow, "LoadLevel5"},
                                                                                  {KeyCode::RightArrow, "LoadLevel5"},
                                                                                  {KeyCode::LeftArrow, "LoadLevel4"},
                                                                                  {KeyCode::LeftArrow, "LoadLevel3"},
                                                                                  {KeyCode::LeftArrow, "LoadLevel2"}}) {
    Key(key);
    EXPECT_EQ(Focused(), expected);
  }
  Frames(120);
  EXPECT_EQ(Focused(), "LoadLevel2") << "the carousel brought it to the middle, the focus stayed";
  Key(KeyCode::Return);
  Frames(10);
  EXPECT_EQ(Stored("currentLevel"), 2);
}

}  // namespace
