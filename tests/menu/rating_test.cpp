/*
 * Tests the two ways the game asks for a rating: a prompt that a counter opens, and a star panel
 * that leads to thanks or to the store. Both are built from menu parts without opening the menu
 * scene, then driven by clicks and waits. The prompt's progress lives in stored settings, so those
 * are written before the first trigger. The prompt counts real time and the star panel game time,
 * which the tests tell apart by setting the time scale to 0.
 */
#include <string>
#include <vector>

#include "engine/ui/panel_tween.hpp"
#include "game/rating/pop_up_counter.hpp"
#include "game/rating/rating.hpp"
#include "game/rating/sc_manager.hpp"
#include "game/scenes/menu_parts.hpp"
#include "tests/menu/menu_run.hpp"

namespace {

using engine::GameObject;

// Holds the prompt's manager and an object whose activation counts as one trigger. Build must come
// before Trigger, and again after Restart, to set the trigger pointer for the new run.
class RateUs : public menu_test::MenuRun {
 protected:
  void Build() {
    game::menu_parts::AddRateUsManager();
    trigger = GameObject::Create("Trigger");
    // Inactive before the counter is added, so that building counts nothing and the first Trigger
    // gives 1.
    trigger->SetActive(false);
    trigger->AddComponent<game::PopUpCounter>();
    Frames(1);  // the manager starts
  }
  void Trigger() {
    trigger->SetActive(true);
    trigger->SetActive(false);
  }
  // Active alone is not enough, since the panel tween must also have finished opening; callers
  // wait 0.5 s for it.
  bool PromptOpen() const {
    GameObject* panel = Named("RPU_Panel");
    return Active("RPU_Root") && panel->GetComponent<engine::PanelTween>()->isOpen();
  }

  GameObject* trigger = nullptr;
};

TEST_F(RateUs, EveryFourthTriggerAtFourUnlockedLevelsOpensThePrompt) {
  Store("LevelsUnlocked", 4);
  Build();
  for (int expected : {1, 2, 3}) {
    Trigger();
    Wait(0.5);
    EXPECT_EQ(Stored("PlayedLevelsCount"), expected);
    EXPECT_FALSE(Active("RPU_Root"));
  }
  // The count runs 1, 2, 3 and then back to 0 at the trigger that opens the prompt.
  Trigger();
  EXPECT_EQ(Stored("PlayedLevelsCount"), 0);
  Wait(0.5);
  EXPECT_TRUE(PromptOpen());
}

TEST_F(RateUs, OtherUnlockCountsLeaveTheCounterAloneAndAStoredThreeOpensAtOnce) {
  for (int unlocked : {1, 3, 5, 8}) {
    Store("LevelsUnlocked", unlocked);
    Build();
    Trigger();
    // -1 means the key was never written, so other unlock counts do not even start the counter.
    EXPECT_EQ(Stored("PlayedLevelsCount"), -1) << unlocked;
    Restart();
  }
  Store("LevelsUnlocked", 4);
  Store("PlayedLevelsCount", 3);
  Build();
  Trigger();
  Wait(0.5);
  EXPECT_TRUE(PromptOpen());
}

TEST_F(RateUs, ADamagedCounterStartsTheCycleAgain) {
  // A count above the cycle, one below zero, and the largest int, where adding one would overflow.
  // Each is treated as 0, so the first trigger stores 1.
  for (int damaged : {7, -5, 2147483647}) {
    SCOPED_TRACE(damaged);
    Store("LevelsUnlocked", 4);
    Store("PlayedLevelsCount", damaged);
    Build();
    Trigger();
    EXPECT_EQ(Stored("PlayedLevelsCount"), 1);
    for (int i = 0; i < 3; ++i) Trigger();
    Wait(0.5);
    EXPECT_TRUE(PromptOpen()) << "the fourth trigger of the new cycle opens the prompt";
    Restart();
  }
}

TEST_F(RateUs, NotNowClosesInRealTimeAndNoPromptOpensAgain) {
  Store("LevelsUnlocked", 4);
  Store("PlayedLevelsCount", 3);
  Build();
  Trigger();
  Wait(0.5);
  engine::Time::timeScale = 0;  // the prompt's waits run while the game is paused
  Click("RPU_NotNowButton");
  // Both answers are blocked while the prompt waits to close, so a second click cannot answer
  // again; they are usable again once it has closed.
  EXPECT_FALSE(Interactable("RPU_RateButton"));
  EXPECT_FALSE(Interactable("RPU_NotNowButton"));
  EXPECT_EQ(Stored("isShowRateUs"), 0);
  Wait(0.9);
  EXPECT_TRUE(Active("RPU_Root"));
  Wait(0.2);
  EXPECT_FALSE(Active("RPU_Root"));
  EXPECT_TRUE(Interactable("RPU_RateButton"));
  EXPECT_TRUE(Interactable("RPU_NotNowButton"));

  // From 0, four triggers count 1, 2, 3, 0. The fourth would open the prompt, but the flag cleared
  // by Not now stops it.
  for (int i = 0; i < 4; ++i) Trigger();
  Wait(0.5);
  EXPECT_EQ(Stored("PlayedLevelsCount"), 0) << "the counter keeps cycling";
  EXPECT_FALSE(Active("RPU_Root"));
}

TEST_F(RateUs, ASecondManagerDestroysItselfAndTheFirstSurvivesSceneLoads) {
  engine().RegisterScene("Other", [](engine::Scene&) {});
  Build();
  game::SC_Manager* first = game::SC_Manager::SC_Instance.get();
  ASSERT_NE(first, nullptr);
  game::menu_parts::AddRateUsManager();
  // Gives the second manager time to start, find the first one and remove itself.
  Frames(2);
  EXPECT_EQ(engine::FindObjectsOfType<game::SC_Manager>(true).size(), 1u);
  EXPECT_EQ(game::SC_Manager::SC_Instance.get(), first);
  ASSERT_TRUE(engine().LoadSceneNow("Other"));
  EXPECT_EQ(game::SC_Manager::SC_Instance.get(), first);
  EXPECT_NE(Named("RPU_Root"), nullptr) << "the prompt belongs to the surviving object";
}

// Holds the rating panels with the star panel already open, so that a test can click a star at
// once.
class Stars : public menu_test::MenuRun {
 protected:
  void SetUp() override {
    MenuRun::SetUp();
    rating = game::menu_parts::AddRatingPanels();
    rating->enjoyingPanel->SetActive(true);
    Frames(1);
  }
  int Lit() const {
    int lit = 0;
    for (const auto& star : rating->star_Img) lit += star->activeSelf() ? 1 : 0;
    return lit;
  }

  game::Rating* rating = nullptr;
};

TEST_F(Stars, FewStarsThankBrieflyAndManyStarsOfferTheStore) {
  struct Case {
    int stars;
    bool offersStore;
  };
  for (const Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
    SCOPED_TRACE(c.stars);
    // The case before leaves its mark: few stars close the star panel and many leave the thank-you
    // panel open, so both are reset.
    rating->enjoyingPanel->SetActive(true);
    rating->thankuPanel->SetActive(false);
    Click("Star" + std::to_string(c.stars));
    EXPECT_EQ(Lit(), c.stars);
    EXPECT_TRUE(HasCustomEvent("Rating Ingame : " + std::to_string(c.stars)));
    Wait(0.9);
    EXPECT_TRUE(Active("enjoyingPanel"));
    EXPECT_FALSE(Active("feedpanel") || Active("thankuPanel"));
    Wait(0.2);
    // After 1.1 s few stars show the feedback panel over the open star panel, and many have
    // swapped it for the thank-you panel. One second later the feedback route has closed by
    // itself.
    EXPECT_EQ(Active("thankuPanel"), c.offersStore);
    EXPECT_EQ(Active("feedpanel"), !c.offersStore);
    EXPECT_EQ(Active("enjoyingPanel"), !c.offersStore);
    Wait(1.0);
    EXPECT_FALSE(Active("feedpanel"));
    EXPECT_FALSE(Active("enjoyingPanel"));
    EXPECT_EQ(Active("thankuPanel"), c.offersStore) << "the thank-you panel waits for the player";
  }
}

TEST_F(Stars, StarWaitsCountGameTime) {
  engine::Time::timeScale = 0;
  Click("Star5");
  // Three seconds pass without any game time, so the star's one-second wait has not moved; it runs
  // out only after the scale returns to 1.
  Wait(3);
  EXPECT_FALSE(Active("thankuPanel"));
  engine::Time::timeScale = 1;
  Wait(1.1);
  EXPECT_TRUE(Active("thankuPanel"));
}

TEST_F(Stars, NotNowLeavesTheFlagAndMoreStarsThanImagesLightThemAll) {
  rating->Star_Rate_Work(9);
  EXPECT_EQ(Lit(), 5);
  rating->Star_Rate_Work(0);
  EXPECT_EQ(Lit(), 0);
  // Lets the one-second follow-up of the star calls finish, so that it cannot change the panels
  // set up next.
  Wait(1.1);
  rating->thankuPanel->SetActive(true);
  Click("notNowRating");
  EXPECT_TRUE(HasCustomEvent("NOT Agrees To Rate On Store"));
  EXPECT_FALSE(Active("thankuPanel") || Active("enjoyingPanel") || Active("feedpanel"));
  // Still not stored, unlike the prompt's Not now, which writes 0.
  EXPECT_EQ(Stored("isShowRateUs"), -1);
}

}  // namespace
