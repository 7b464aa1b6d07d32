/*
 * Runs the main menu from stored settings to scene loads: a test writes its settings, opens the
 * menu, clicks controls or calls the controller, lets time pass, and then checks panels, stored
 * values, logged lines and events. Settings must be stored before the menu opens, because the
 * opening is what turns them into usable buttons and visible panels. Many waits come in pairs,
 * such as 0.9 s and 0.2 s, which pin a delayed change between two moments. A second fixture
 * repeats the level checks with only the scenes that the game itself registers.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/debug.hpp"
#include "engine/services/quality_settings.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/reward_grants.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/scenes/stunt_scene.hpp"
#include "tests/menu/menu_run.hpp"

namespace {

using game::MMController;

// Opens the menu straight at the main menu, as coming back from a level does.
class Menu : public menu_test::MenuRun {
 protected:
  // Every level button has a level behind it, whatever levels this build ships with.
  void GameStarted() override {
    // Level scenes are named by their plain number. Only missing ones are added, as empty scenes,
    // so a level the build does have keeps its own scene.
    for (int level = 1; level <= 10; ++level)
      if (!engine().HasScene(std::to_string(level)))
        engine().RegisterScene(std::to_string(level), [](engine::Scene&) {});
  }
  // DirectLS makes the opening skip the splash. The opening uses the flag up, so it is set again
  // on each call. The returned controller belongs to this opening and has to be fetched anew after
  // the next one.
  MMController& OpenMainMenu() {
    MMController::DirectLS = true;
    OpenMenu();
    return *MMController::MMC;
  }
  // Counts the buttons that can be pressed, not the stored number, so it shows what the player can
  // really start; a missing button counts as unusable.
  int UsableLevels() const {
    int n = 0;
    for (int level = 1; level <= 10; ++level) n += Interactable("LoadLevel" + std::to_string(level)) ? 1 : 0;
    return n;
  }
  static bool Logged(const std::string& line) {
    for (const auto& l : engine::Debug::Lines())
      if (l == line) return true;
    return false;
  }
};

TEST_F(Menu, OpeningRestoresLevelButtonsRewardPanelAndFirstStarPanel) {
  struct Case {
    int levelsUnlocked, showRateUs, claimReward;  // -1: not stored
    int usable;
    bool reward, stars;
  };
  // The star panel opens at 4, 8 and 12 unlocked levels while the rate flag is 1 or not stored; 5
  // levels, or a flag of 0 or 2, keep it closed. The reward panel opens unless ClaimReward is 1.
  // With nothing stored one level is usable, and 12 stored levels still give only the ten buttons.
  const std::vector<Case> cases{
      {-1, -1, -1, 1, true, false}, {4, -1, 0, 4, true, true},  {8, 1, 1, 8, false, true},
      {5, 1, 1, 5, false, false},   {4, 0, 1, 4, false, false}, {4, 2, 1, 4, false, false},
      {12, -1, 1, 10, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unlocked " << c.levelsUnlocked << ", rate flag " << c.showRateUs);
    // A value of -1 means the key must be absent, so nothing stored by the row before may remain.
    FreshInstall();
    if (c.levelsUnlocked >= 0) Store("LevelsUnlocked", c.levelsUnlocked);
    if (c.showRateUs >= 0) Store("isShowRateUs", c.showRateUs);
    if (c.claimReward >= 0) Store("ClaimReward", c.claimReward);
    OpenMainMenu();
    Wait(0.5);
    EXPECT_TRUE(Active("MMPanel"));
    EXPECT_EQ(UsableLevels(), c.usable);
    EXPECT_EQ(Active("ClaimReawardPanel"), c.reward);
    EXPECT_EQ(Active("enjoyingPanel"), c.stars);
  }
}

TEST_F(Menu, TheStarPanelOpensAtEveryOpeningWhileTheRuleHolds) {
  Store("LevelsUnlocked", 4);
  engine().RegisterScene("Level", [](engine::Scene&) {});
  for (int opening = 0; opening < 3; ++opening) {
    SCOPED_TRACE(opening);
    OpenMainMenu();
    EXPECT_TRUE(Active("enjoyingPanel"));
    // Leaving for another scene makes the next pass a true return to the menu, with the stored 4
    // unchanged.
    ASSERT_TRUE(engine().LoadSceneNow("Level"));
  }
}

TEST_F(Menu, GraphicsQualityFollowsTheStoredChoiceAndTheTwoControls) {
  struct Case {
    int stored;  // -1: not stored
    int level;
  };
  for (const Case c : {Case{-1, 1}, Case{0, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.stored);
    FreshInstall();
    if (c.stored >= 0) Store("Graphics", c.stored);
    OpenMainMenu();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
    // The button of the quality in use is the disabled one: level 1 leaves only lowQ to press,
    // level 0 only highQ.
    EXPECT_EQ(Interactable("lowQ"), c.level == 1);
    EXPECT_EQ(Interactable("highQ"), c.level == 0);
  }
  // The loop ended at level 1, so lowQ has to be pressed first; highQ becomes usable only through
  // that click.
  Click("SettingsOpen");
  Wait(0.5);
  Click("lowQ");
  EXPECT_EQ(Stored("Graphics"), 0);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_FALSE(Interactable("lowQ"));
  Click("highQ");
  EXPECT_EQ(Stored("Graphics"), 1);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_TRUE(Interactable("lowQ"));
  EXPECT_FALSE(Interactable("highQ"));
}

TEST_F(Menu, LoadLevelStoresItAsksForTheLoadingAdAndLoadsAfterTwoSeconds) {
  Store("LevelsUnlocked", 10);
  engine().RegisterScene("7", [](engine::Scene&) {});
  MMController& menu = OpenMainMenu();
  menu.LoadLevel(7);
  EXPECT_EQ(Stored("currentLevel"), 7);
  EXPECT_EQ(MMController::currentLevel, 7);
  EXPECT_TRUE(Logged("CurrentLevel Start: 7"));
  bool event = false;
  for (const auto& e : engine::Analytics::Events())
    event |= e.service == 1 && e.name == "LevelProgression" && e.parameter == "Started" && e.value == "Level7";
  EXPECT_TRUE(event);
  // The overlay is pinned between 0.9 s and 1.1 s. One frame and 0.8 s later the menu is still the
  // active scene, and the last 0.2 s takes the total past 2 s, when the level loads.
  Wait(0.9);
  EXPECT_FALSE(Active("loading"));
  Wait(0.2);
  EXPECT_TRUE(Active("loading"));
  Frames(1);
  // This log line is the sign of the ad request here; the stunt level test relies on its absence.
  EXPECT_TRUE(Logged("Loading 2"));
  Wait(0.8);
  EXPECT_EQ(engine().activeScene()->name(), game::kMenuSceneName);
  Wait(0.2);
  EXPECT_EQ(engine().activeScene()->name(), "7");
}

TEST_F(Menu, ALevelWithoutASceneLeavesTheMenuAsItIs) {
  MMController& menu = OpenMainMenu();
  // The fixture adds scenes for levels 1 to 10 only, so 99 has nothing to load. The unknown level
  // type still leads on to the garage, which is why CarSelectPanel is expected below.
  menu.LoadLevel(99);
  menu.SelectLevelType("NoSuchPark");
  Wait(1.1);
  menu.StartStuntLevel();
  // Longer than the two seconds a real load takes, so a load that was merely late would show up.
  Wait(3);
  EXPECT_EQ(engine().activeScene()->name(), game::kMenuSceneName);
  EXPECT_FALSE(Active("loading")) << "the player is not left behind the loading overlay";
  EXPECT_TRUE(Active("CarSelectPanel"));
  // Stored answers -1 for a missing key: the refused level was not recorded, and the loop below
  // checks that no start was reported either.
  EXPECT_EQ(Stored("currentLevel"), -1);
  for (const auto& e : engine::Analytics::Events()) EXPECT_NE(e.name, "LevelProgression");
}

TEST_F(Menu, AStuntLevelNeedsAChosenLevelTypeAndLoadsWithoutAnAd) {
  engine().RegisterScene(game::kStuntSceneName, [](engine::Scene&) {});
  MMController& menu = OpenMainMenu();
  // Called before any type is chosen, this must do nothing. The same call further down loads the
  // scene, once SelectLevelType has filled LevelToloadAfterCarSelect.
  menu.StartStuntLevel();
  Wait(3);
  EXPECT_EQ(engine().activeScene()->name(), game::kMenuSceneName) << "no level type: nothing to load";

  Click("OpenLevelTypePanel");
  Wait(1.1);
  Click("SelectLevelType");
  EXPECT_EQ(menu.LevelToloadAfterCarSelect, game::kStuntSceneName);
  Wait(1.1);
  EXPECT_TRUE(Active("CarSelectPanel"));
  EXPECT_TRUE(Active("StartStuntLevel")) << "the garage now offers the stunt start";
  menu.StartStuntLevel();
  Wait(2.1);
  EXPECT_EQ(engine().activeScene()->name(), game::kStuntSceneName);
  EXPECT_FALSE(Logged("Loading 2"));
}

TEST_F(Menu, EachWayBackSwapsItsPanelsAfterOneSecond) {
  struct Case {
    std::vector<std::pair<std::string, double>> reach;  // controls pressed first, each with its wait
    std::string back, from, to;
  };
  // Every row starts in the garage. The first goes back from there, the second goes on to the
  // mission panel, and the third passes through the main menu to reach the level type panel. The
  // waits in reach let one panel change finish before the next click.
  const std::vector<Case> cases{
      {{}, "BackToMM", "CarSelectPanel", "MMPanel"},
      {{{"StartLevel_button", 5.1}}, "BackFromLevelToCarSelection", "TransportMissionPanel", "CarSelectPanel"},
      {{{"BackToMM", 1.1}, {"OpenLevelTypePanel", 1.1}}, "BackToMMfromLeveltypePanel", "LevelTypePanel", "MMPanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.back);
    Restart();
    MMController::DirectLs_new = true;  // straight into the garage
    OpenMenu();
    for (const auto& [control, wait] : c.reach) {
      ASSERT_TRUE(Click(control));
      Wait(wait);
    }
    // Without this check a row that never reached its panel could still pass the later test that
    // the panel is closed.
    ASSERT_TRUE(Active(c.from));
    ASSERT_TRUE(Click(c.back));
    Wait(0.9);
    EXPECT_TRUE(Active(c.from));
    EXPECT_FALSE(Active(c.to));
    Wait(0.2);
    EXPECT_FALSE(Active(c.from));
    EXPECT_TRUE(Active(c.to));
  }
}

TEST_F(Menu, AgreeingToRateInEitherPromptClearsTheFlagAndOpensTheStorePage) {
  Store("LevelsUnlocked", 4);
  // A claimed reward keeps the reward panel closed, and four unlocked levels bring up the star
  // panel.
  Store("ClaimReward", 1);
  OpenMainMenu();
  ASSERT_TRUE(Active("enjoyingPanel"));
  ASSERT_TRUE(Click("Star5"));
  // Five stars lead to the thank-you panel after one second, so the store answer can be clicked
  // only then.
  Wait(1.1);
  ASSERT_TRUE(Click("RatingSTar"));
  EXPECT_TRUE(HasCustomEvent("Agrees To Rate On Store"));
  EXPECT_FALSE(Active("enjoyingPanel") || Active("thankuPanel") || Active("feedpanel"));
  EXPECT_EQ(Stored("isShowRateUs"), 0);
  EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);

  // The rate-us prompt's Rate answer reaches the same operation after its second of real time.
  Store("isShowRateUs", 1);
  // The first half cleared the flag, and a cleared flag keeps the prompt shut, hence the 1 stored
  // again. With 3 counted and four levels unlocked, switching MMPanel off and on is the fourth
  // trigger and opens the prompt.
  Store("PlayedLevelsCount", 3);
  Named("MMPanel")->SetActive(false);
  Named("MMPanel")->SetActive(true);
  Wait(0.5);
  ASSERT_TRUE(Active("RPU_Root"));
  ASSERT_TRUE(Click("RPU_RateButton"));
  // The flag is cleared at the click, while the store page and the closing of the prompt wait for
  // the second to pass.
  EXPECT_EQ(Stored("isShowRateUs"), 0);
  engine::Time::timeScale = 0;  // its wait counts real time
  Wait(0.9);
  // The one page counted here was opened by the star panel; the prompt's own page makes it two.
  EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);
  Wait(0.2);
  EXPECT_FALSE(Active("RPU_Root"));
  EXPECT_TRUE(Interactable("RPU_RateButton"));
  EXPECT_EQ(engine::Application::OpenedUrls().size(), 2u);
}

TEST_F(Menu, RewardCompleteUnlocksOneMoreLevelUpToTheLast) {
  for (int start : {3, 9, 10}) {
    SCOPED_TRACE(start);
    Restart();
    Store("LevelsUnlocked", start);
    OpenMainMenu();
    // A finished level-unlock video reaches the menu through its grant.
    game::RewardGrants::Deliver({game::RewardKind::LevelUnlocked, 1});
    // 3 becomes 4 and 9 becomes 10, while 10 stays 10, so a further grant cannot push the stored
    // count past the last button.
    const int expected = start < 10 ? start + 1 : 10;
    EXPECT_EQ(Stored("LevelsUnlocked"), expected);
    EXPECT_EQ(UsableLevels(), expected);
  }
}

// A locked tile carries a lock, which goes as soon as the tile unlocks (here by a reward video).
TEST_F(Menu, ALockShowsOnEveryLevelTileUntilItUnlocks) {
  Store("LevelsUnlocked", 3);
  OpenMainMenu();
  Named("TransportMissionPanel")->SetActive(true);  // the level selection on screen
  Frames(1);
  const auto locked = [](int level) {
    engine::GameObject* tile = Named("LoadLevel" + std::to_string(level));
    // A missing tile, icon or image reads as not locked. The loop below expects locks on 4 to 10,
    // so it also proves that those icons exist.
    engine::Transform* lock = tile ? tile->transform.Find("LockIcon") : nullptr;
    const engine::Image* image = lock ? lock->gameObject().GetComponent<engine::Image>() : nullptr;
    return image && image->enabled();
  };
  for (int level = 1; level <= 10; ++level) EXPECT_EQ(locked(level), level > 3) << level;
  game::RewardGrants::Deliver({game::RewardKind::LevelUnlocked, 1});
  Frames(1);
  EXPECT_FALSE(locked(4));
  EXPECT_TRUE(locked(5));
}

// The menu as the game ships it: a button whose level this build lacks stays locked, and the
// video that unlocks a level is offered only while the next level is there.
class ShippedMenu : public Menu {
 protected:
  // Left empty on purpose of the fixture: the base version would add empty scenes and hide which
  // levels the game really has.
  void GameStarted() override {}
  // The levels from 1 on that the build has without a gap, and all it has of 1..10.
  int LevelsInARow() {
    // Stops at the first gap: with scenes 1, 2 and 4 this gives 2, while LevelsInBuild gives 3.
    int n = 0;
    while (engine().HasScene(std::to_string(n + 1))) ++n;
    return n;
  }
  int LevelsInBuild() {
    int n = 0;
    for (int level = 1; level <= 10; ++level) n += engine().HasScene(std::to_string(level)) ? 1 : 0;
    return n;
  }
};

TEST_F(ShippedMenu, ALevelStillToComeStaysLockedAndIsNotOfferedForAVideo) {
  // Taken before anything is stored or opened; the three parts below place the stored count at
  // ten, at this level, and one below it.
  const int shipped = LevelsInARow();
  Store("LevelsUnlocked", 10);
  OpenMainMenu();
  EXPECT_EQ(UsableLevels(), LevelsInBuild());
  if (shipped < 10)
    EXPECT_NE(Named("LoadLevel" + std::to_string(shipped + 1))->transform.Find("ComingSoon"), nullptr);
  else
    EXPECT_EQ(Named("LoadLevel10")->transform.Find("ComingSoon"), nullptr) << "every level is in: none to come";

  Restart();
  // Everything in the row is open and the next scene is absent, so the video is not offered, and a
  // grant delivered anyway must leave the count alone.
  Store("LevelsUnlocked", shipped);
  OpenMainMenu();
  EXPECT_FALSE(Interactable("WatchVideoShowPopup"));
  game::RewardGrants::Deliver({game::RewardKind::LevelUnlocked, 1});
  EXPECT_EQ(Stored("LevelsUnlocked"), shipped) << "no level to come is unlocked";

  Restart();
  // Exactly one level is left to unlock, so a single grant both raises the count and ends the
  // offer.
  Store("LevelsUnlocked", shipped - 1);
  OpenMainMenu();
  EXPECT_TRUE(Interactable("WatchVideoShowPopup"));
  game::RewardGrants::Deliver({game::RewardKind::LevelUnlocked, 1});
  EXPECT_EQ(Stored("LevelsUnlocked"), shipped);
  EXPECT_FALSE(Interactable("WatchVideoShowPopup")) << "the offer goes once the last shipped level is open";
}

TEST_F(Menu, EveryRouteBackToTheMainMenuBringsItsItemsBack) {
  using Step = std::pair<const char*, double>;  // click, then wait
  // The routes run one after another in the same opening, so each starts from the state the last
  // one left. The fourth repeats the first to show that a route still works after the others.
  const std::vector<std::vector<Step>> routes = {
      {{"PlayButton", 5.5}, {"BackToMM", 2}},
      {{"OpenLevelTypePanel", 1.5}, {"BackToMMfromLeveltypePanel", 2}},
      {{"OpenLevelTypePanel", 1.5}, {"SelectLevelType", 1.5}, {"BackToMM", 2}},
      {{"PlayButton", 5.5}, {"BackToMM", 2}},
  };
  // Keeps the reward panel from opening over the routes.
  Store("ClaimReward", 1);
  OpenMainMenu();
  Wait(1);
  for (const auto& route : routes) {
    SCOPED_TRACE(route.front().first + std::string(" ... ") + route.back().first);
    for (const auto& [control, wait] : route) {
      ASSERT_TRUE(Click(control));
      Wait(wait);
    }
    // The panel being active is not enough: its items move in on tweens of their own, which must
    // have ended open as well.
    ASSERT_TRUE(Active("MMPanel"));
    for (const char* item : {"MMItems0", "MMItems1"})
      EXPECT_TRUE(Named(item)->GetComponent<engine::PanelTween>()->isOpen()) << item;
  }
}

TEST_F(Menu, ClaimingTheRewardAddsCoinsOnceAndRateClearsTheFlagEachTime) {
  // ClaimReward is left unstored so that the reward panel opens.
  Store("GetCoins", 250);
  OpenMainMenu();
  Wait(0.5);
  Click("ClaimReward");
  // Further taps while the panel closes neither pay nor open it again.
  for (int tap = 0; tap < 4; ++tap) {
    Wait(0.05);
    Click("ClaimReward");
  }
  EXPECT_EQ(Stored("ClaimReward"), 1);
  // 250 plus one reward of 1000; a second payment from the five taps would give 2250.
  EXPECT_EQ(Stored("GetCoins"), 1250);
  EXPECT_EQ(Named("coinstext")->GetComponent<engine::Text>()->text, "1250");
  Wait(0.5);
  EXPECT_FALSE(Active("ClaimReawardPanel"));

  // Unlike the reward, this button acts on each click, so two clicks open two pages.
  Click("Rate");
  Click("Rate");
  EXPECT_EQ(Stored("isShowRateUs"), 0);
  EXPECT_EQ(engine::Application::OpenedUrls().size(), 2u);
}

}  // namespace
