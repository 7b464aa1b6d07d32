/*
 * Checks the garage of the menu: stepping through vehicles, the sliding strip, the statistic bars,
 * buying, and starting with the chosen vehicle. Coins and ownership are written to the store
 * first, then the menu is opened and reads them, so a test must store its values before
 * OpenGarage. A step changes currentIndex, slides the strip and moves the bars, and further steps
 * are ignored until the slide is over. That is why most steps are followed by a wait of 0.6 s.
 */
#include <vector>

#include "engine/media/audio_source.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/menu/swipejhaz.hpp"
#include "tests/menu/menu_run.hpp"

namespace {

using game::swipejhaz;

// Opens the menu straight at the garage, as the next-level path of a level does.
class Garage : public menu_test::MenuRun {
 protected:
  void OpenGarage(int coins = 0) {
    Store("GetCoins", coins);
    // A static flag that must be set before the menu opens, as it is what makes the menu start on
    // the garage panel.
    game::MMController::DirectLs_new = true;
    OpenMenu();
    garage = engine::FindObjectOfType<swipejhaz>();
    ASSERT_NE(garage, nullptr);
    ASSERT_TRUE(Active("CarSelectPanel"));
  }
  float StripX() const { return garage->buttonPanel->transform.localPosition().x; }
  float Fill(const std::string& bar) const { return Named(bar)->GetComponent<engine::Image>()->fillAmount; }
  // Counts from vehicle 0, so it is meant for a garage just opened: ShowVehicle(2) clicks twice.
  // The wait lets each slide finish, or the next click would be ignored.
  void ShowVehicle(int index) {
    for (int i = 0; i < index; ++i) {
      Click("Leftbutton");
      Wait(0.6);
    }
  }

  swipejhaz* garage = nullptr;
};

TEST_F(Garage, ArrowsFollowTheFirstAndLastVehicleAndTheStripLandsOnEachVehicle) {
  OpenGarage();
  enum class Do { Next, Previous, SwipeLeft, SwipeRight };
  // One action and the state expected after it: the vehicle shown and which arrows are visible.
  struct Step {
    Do action;
    int index;
    bool nextShown, previousShown;
  };
  // Walks from vehicle 0 to 3 and back, mixing arrows and swipes. The next arrow goes at 3 and the
  // previous one at 0, and a swipe past either end must leave index and strip where they were.
  const std::vector<Step> steps{
      {Do::Next, 1, true, true},      {Do::SwipeLeft, 2, true, true},
      {Do::Next, 3, false, true},     {Do::SwipeLeft, 3, false, true},  // past the last: nothing moves
      {Do::Previous, 2, true, true},  {Do::SwipeRight, 1, true, true},
      {Do::Previous, 0, true, false}, {Do::SwipeRight, 0, true, false},  // before the first: nothing moves
  };
  EXPECT_TRUE(Active("Leftbutton"));
  EXPECT_FALSE(Active("Rightbutton"));
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "to vehicle " << s.index);
    switch (s.action) {
      // The strip moves left to bring in the next vehicle, so MoveLeft raises the index and
      // MoveRight lowers it.
      case Do::Next: garage->MoveLeft(); break;
      case Do::Previous: garage->MoveRight(); break;
      case Do::SwipeLeft: engine::Input::QueueSwipe(engine::SwipeDirection::Left); break;
      case Do::SwipeRight: engine::Input::QueueSwipe(engine::SwipeDirection::Right); break;
    }
    Wait(0.6);
    EXPECT_EQ(garage->currentIndex, s.index);
    EXPECT_EQ(Active("Leftbutton"), s.nextShown);
    EXPECT_EQ(Active("Rightbutton"), s.previousShown);
    // Vehicles are 1000 units apart, so vehicle 3 is centred at x = -3000. Any error in stopping
    // would add up over several steps.
    EXPECT_FLOAT_EQ(StripX(), -1000.0f * static_cast<float>(s.index)) << "the strip stops exactly on the vehicle";
    EXPECT_TRUE(garage->canMove);
  }
}

TEST_F(Garage, AStepDuringASlideIsIgnoredAndSwipesAreHeardOnlyWhileTheGarageIsShown) {
  OpenGarage();
  garage->MoveLeft();
  // The slide is still running at 0.3 s. By 0.7 s it is over, and an index of 1 shows that the
  // extra step and swipe were dropped, not kept for later.
  Wait(0.3);
  garage->MoveLeft();
  engine::Input::QueueSwipe(engine::SwipeDirection::Left);
  Wait(0.4);
  EXPECT_EQ(garage->currentIndex, 1);

  Named("CarSelectPanel")->SetActive(false);
  engine::Input::QueueSwipe(engine::SwipeDirection::Left);
  // The swipe is delivered while the panel is hidden. Showing the panel again then proves that it
  // was not saved up.
  Frames(2);
  Named("CarSelectPanel")->SetActive(true);
  Wait(0.6);
  EXPECT_EQ(garage->currentIndex, 1) << "a hidden garage keeps its vehicle and hears no swipe";
}

TEST_F(Garage, StatisticBarsGlideToTheNewVehicleInHalfASecond) {
  OpenGarage();
  const float engine0 = garage->Engine[0], engine1 = garage->Engine[1];
  EXPECT_NEAR(Fill("Engine_Bar"), engine0, 1e-4);
  garage->MoveLeft();
  Wait(0.25);
  // The margins of a tenth rule out a bar that jumps at once or has not moved yet. Going from 0.4
  // to 0.8, it must be between 0.44 and 0.76 halfway through.
  EXPECT_GT(Fill("Engine_Bar"), engine0 + 0.1f * (engine1 - engine0));
  EXPECT_LT(Fill("Engine_Bar"), engine1 - 0.1f * (engine1 - engine0));
  Wait(0.35);
  EXPECT_NEAR(Fill("Engine_Bar"), engine1, 1e-4);
  EXPECT_NEAR(Fill("TopSpeed_Bar"), garage->TopSpeed[1], 1e-4);
  EXPECT_NEAR(Fill("Armour_Bar"), garage->Armour[1], 1e-4);
  EXPECT_FALSE(garage->toLerp);
}

TEST_F(Garage, AnUnownedVehicleShowsItsPriceAndBuyingNeedsTheWholePrice) {
  struct Case {
    int coins;
    bool bought;
  };
  // The exact price, one coin short, and more than enough: 2000 leaves 0, 1999 buys nothing and
  // stays 1999, 5000 leaves 3000.
  for (const Case c : {Case{2000, true}, Case{1999, false}, Case{5000, true}}) {
    SCOPED_TRACE(c.coins);
    // The case before may have bought the vehicle, and the store outlives the menu, so ownership
    // is reset before the menu opens again.
    Store("Cars1", 0);  // not bought
    OpenGarage(c.coins);
    ShowVehicle(1);
    EXPECT_TRUE(Active("coins_Button"));
    EXPECT_FALSE(Active("StartLevel_button"));
    EXPECT_TRUE(Active("CoinsBuyImages1"));
    // The price is written on the first child of the button, so that child must keep its place and
    // its Text.
    EXPECT_EQ(Named("coins_Button")->transform.GetChild(0).gameObject().GetComponent<engine::Text>()->text, "2000");

    Click("coins_Button");
    const int left = c.bought ? c.coins - 2000 : c.coins;
    EXPECT_EQ(Stored("GetCoins"), left);
    EXPECT_EQ(Named("coinstext")->GetComponent<engine::Text>()->text, std::to_string(left));
    EXPECT_EQ(Stored("Cars1"), c.bought ? 1 : 0);
    EXPECT_EQ(Active("NotEnouhCoins"), !c.bought);
    EXPECT_EQ(Active("StartLevel_button"), c.bought);
    EXPECT_EQ(Active("coins_Button"), !c.bought);
    EXPECT_EQ(Active("NewCarsUnlocked"), c.bought);
    EXPECT_EQ(Active("CoinsBuyImages1"), !c.bought);
    Wait(1.1);
    EXPECT_FALSE(Active("NewCarsUnlocked")) << "the purchase notice shows for 1 s";
  }
}

TEST_F(Garage, AnOwnedVehicleCarriesNoPriceAndStartRecordsTheShownVehicle) {
  Store("Cars2", 1);
  OpenGarage();
  ShowVehicle(2);
  EXPECT_TRUE(Active("StartLevel_button"));
  EXPECT_FALSE(Active("coins_Button"));
  EXPECT_FALSE(Active("CoinsBuyImages2"));
  Click("StartLevel_button");
  // The choice is kept in a static field, where the level can read it after the menu is gone.
  EXPECT_EQ(game::GameManagerScript::CurrentCar_active, 2);
  // The mission panel replaces the garage 5 s after the start click, so the checks fall at 4.9 s
  // and 5.1 s.
  Wait(4.9);
  EXPECT_FALSE(Active("TransportMissionPanel"));
  Wait(0.2);
  EXPECT_TRUE(Active("TransportMissionPanel"));
  EXPECT_FALSE(Active("CarSelectPanel"));
}

}  // namespace
