/*
 * Drives the opening of the menu scene through timed waits and checks which panel is on screen at
 * each moment. It covers the first opening with its timed splash, an opening sent straight to a
 * panel by static flags, and a later opening with a short wait. The flags are statics of
 * MMController and are read as the menu opens, so a test sets them before OpenMenu.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/panel_tween.hpp"
#include "game/menu/mm_controller.hpp"
#include "tests/menu/menu_run.hpp"

namespace {

using game::MMController;

class Splash : public menu_test::MenuRun {
 protected:
  bool SplashImageShown() const { return Named("Splash")->GetComponent<engine::Image>()->enabled(); }
  engine::GameObject* DisclaimerText() const { return &Named("disclaimer")->transform.Find("Text")->gameObject(); }
  engine::PanelTween& Cover() const { return *Named("fadePanel")->GetComponent<engine::PanelTween>(); }
};

TEST_F(Splash, TheFirstOpeningShowsTheSplashThreeSecondsAndFadesForTwo) {
  OpenMenu();
  EXPECT_TRUE(Cover().isClosing()) << "the cover lifts off the splash";
  Wait(2.9);
  EXPECT_TRUE(Active("disclaimer"));
  EXPECT_TRUE(Cover().isClosed());
  Wait(0.2);
  EXPECT_TRUE(Cover().isOpening()) << "the splash fades out after 3 s";
  // The waits now add up to 4.9 s, just short of the 3 s hold plus the 2 s fade; the next 0.2 s
  // crosses the 5 s mark.
  Wait(1.8);
  EXPECT_FALSE(Active("MMPanel"));
  EXPECT_FALSE(MMController::isSecondLoad);
  Wait(0.2);
  EXPECT_TRUE(Active("MMPanel"));
  EXPECT_FALSE(Active("Splash"));
  EXPECT_TRUE(MMController::isSecondLoad);
  EXPECT_TRUE(Cover().isClosing()) << "and the cover lifts off the main menu";
}

TEST_F(Splash, DirectFlagsOpenTheGarageOrTheMainMenuAtOnceAndTheGarageWins) {
  struct Case {
    bool toGarage, toMainMenu;
    bool garageShown;
    bool mainMenuFlagAfter;
  };
  // With both flags set only the garage flag is used up, so DirectLS is still true after the
  // opening.
  for (const Case c : {Case{true, false, true, false}, Case{false, true, false, false}, Case{true, true, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.toGarage << c.toMainMenu);
    Restart();
    MMController::DirectLs_new = c.toGarage;
    MMController::DirectLS = c.toMainMenu;
    OpenMenu();
    EXPECT_EQ(Active("CarSelectPanel"), c.garageShown);
    EXPECT_EQ(Active("MMPanel"), !c.garageShown);
    EXPECT_FALSE(MMController::DirectLs_new);
    EXPECT_EQ(MMController::DirectLS, c.mainMenuFlagAfter);
    EXPECT_FALSE(Active("disclaimer"));
    EXPECT_FALSE(SplashImageShown());
    EXPECT_FALSE(MMController::isSecondLoad) << "the splash is still to come in this run";
  }
}

TEST_F(Splash, ALaterOpeningHidesTheDisclaimerTextAndShowsTheMenuAfterOneSecond) {
  MMController::isSecondLoad = true;
  OpenMenu();
  EXPECT_TRUE(DisclaimerText()->activeSelf());
  // OpenMenu has already run one frame and the text is still active after it; it goes on the
  // second frame.
  Frames(1);
  EXPECT_FALSE(DisclaimerText()->activeSelf());
  EXPECT_TRUE(SplashImageShown());
  Wait(0.9);
  EXPECT_FALSE(Active("MMPanel"));
  Wait(0.2);
  EXPECT_TRUE(Active("MMPanel"));
  EXPECT_FALSE(Active("Splash"));
}

}  // namespace
