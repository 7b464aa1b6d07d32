// Rotation, fallback and the failure guard of the ad manager, on simulated networks.
#include "tests/ads/ads_run.hpp"

using namespace ads_test;
using engine::Time;

namespace {

// Makes ad requests against small placement tables and checks which network is tried, which one
// shows and how the cursor and the failure guard move. SetUp restarts the game with consent
// stored, so a test has to fill in its Table and SetFill after that. The tests then read the
// outcome from the networks' list of shows, from counted log lines and from the manager's own
// state. Waits matter, since the guard runs on game time and IronSource's reload on real time.
class Mediation : public AdsRun {
 protected:
  void SetUp() override {
    AdsRun::SetUp();
    StartNetworksWithConsent(true);
    Wait(1);  // Orvane and the IronSource rewarded video are stocked; nothing else is
  }
  static constexpr int kAt = static_cast<int>(P::AdScene::Complete);
  static constexpr int kRewarded = static_cast<int>(P::AdScene::Rewarded);
};

TEST_F(Mediation, RotationWalksTheListOneStepPerRequestWhetherOrNotAnAdShowed) {
  Table({{P::AdScene::Complete, InterstitialRow({I::Orvane, I::Ironsource}, I::None)}});
  SetFill({Network::Orvane, Network::IronSource}, false);
  // Each cursor is read after its request, so it names the entry for the next one: the requests
  // used entries 0, 1 and 0 and left 1, 0 and 1.
  std::vector<int> cursors;
  std::vector<int> ironSourceTries;
  for (int i = 0; i < 3; ++i) {
    manager().ShowInterstitial(kAt);
    cursors.push_back(Row(P::AdScene::Complete).interstitialAdCallIndex);
    ironSourceTries.push_back(LogCount("showironsource interstitial "));
    // A second is longer than the guard's half second, so each request starts with the guard
    // clear.
    Wait(1);
  }
  EXPECT_EQ(cursors, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(ironSourceTries, (std::vector<int>{0, 1, 1}));  // Orvane, IronSource, Orvane
  EXPECT_TRUE(net().Shows().empty());

  // With every network ready the same walk shows Orvane, IronSource, Orvane.
  net().ClearShows();
  // The three failed requests left the cursor at 1. Setting the table again puts it back to 0;
  // otherwise the walk would begin with IronSource.
  Table({{P::AdScene::Complete, InterstitialRow({I::Orvane, I::Ironsource}, I::None)}});
  SetFill({Network::Orvane, Network::IronSource}, true);
  Wait(6);  // IronSource loads its interstitial 3 s after the last attempt
  for (int i = 0; i < 3; ++i) {
    manager().ShowInterstitial(kAt);
    FinishAd();
    // Gives Orvane time to restock, since the third request needs it a second time.
    Wait(4);
  }
  EXPECT_EQ(Shown(), (std::vector<std::pair<Network, AdKind>>{{Network::Orvane, AdKind::Interstitial},
                                                              {Network::IronSource, AdKind::Interstitial},
                                                              {Network::Orvane, AdKind::Interstitial}}));
}

// A step past the end returns to 0, so with one entry the cursor stays put. Both requests go to
// Pause, and Fail's cursor must not move with them.
TEST_F(Mediation, AListOfOneKeepsItsCursorAtZeroAndEachPlacementHasItsOwnCursor) {
  Table({{P::AdScene::Pause, InterstitialRow({I::Orvane}, I::None)},
         {P::AdScene::Fail, InterstitialRow({I::Orvane, I::Admob}, I::None)}});
  manager().ShowInterstitial(static_cast<int>(P::AdScene::Pause));
  FinishAd();
  manager().ShowInterstitial(static_cast<int>(P::AdScene::Pause));
  EXPECT_EQ(Row(P::AdScene::Pause).interstitialAdCallIndex, 0);
  EXPECT_EQ(Row(P::AdScene::Fail).interstitialAdCallIndex, 0);
}

TEST_F(Mediation, FallbackReadyShowsAndClearsTheGuard) {
  Table({{P::AdScene::Rewarded, RewardedRow({R::Admob}, R::Orvane)}});
  // AdMob's failure sets the guard and Orvane's show clears it again within the same call, so the
  // next request isn't held back.
  EXPECT_TRUE(manager().ShowRewardedVideo(kRewarded));  // AdMob has nothing yet: Orvane stands in
  EXPECT_FALSE(manager().failGuardSet());
  EXPECT_EQ(Shown(), (std::vector<std::pair<Network, AdKind>>{{Network::Orvane, AdKind::Rewarded}}));
}

TEST_F(Mediation, FallbackNotReadyEndsTheRequestAndTheGuardHoldsForHalfASecondOfGameTime) {
  Table({{P::AdScene::Complete, InterstitialRow({I::Admob}, I::Ironsource)}});
  SetFill({Network::IronSource}, false);
  // Counts taken before the request leave out the start-up log lines, so the checks below see just
  // what this request adds.
  const int inits = LogCount("Ironsource initialize");
  manager().ShowInterstitial(kAt);
  EXPECT_TRUE(manager().holdsAdmobInterstitial());         // the chosen network reloaded
  EXPECT_EQ(LogCount("showironsource interstitial "), 1);  // the fallback was tried once
  // AdMob had already set the guard when the fallback was tried, and a network that isn't ready
  // reloads only while the guard is clear.
  EXPECT_EQ(LogCount("Ironsource initialize"), inits);     // ...and did not reload
  EXPECT_TRUE(net().Shows().empty());
  Wait(0.4);
  EXPECT_TRUE(manager().failGuardSet());
  // 0.4 and 0.2 make 0.6 s, just past the half second; the check before it falls just short.
  Wait(0.2);
  EXPECT_FALSE(manager().failGuardSet());

  Table({{P::AdScene::Rewarded, RewardedRow({R::Orvane}, R::Ironsource)}});
  SetFill({Network::Orvane}, false);
  // IronSource still has no fill from above, so both the chosen network and its fallback fail and
  // the caller gets false.
  EXPECT_FALSE(manager().ShowRewardedVideo(kRewarded));
}

// The first attempt finds the guard clear, sets it and initializes IronSource again. The second,
// as fallback, finds it set and stops. That makes two tries but one initialize, and the guard is
// what ends the chain.
TEST_F(Mediation, AFallbackNamingTheFailedNetworkIsTriedOnceAndNeverLoops) {
  Table({{P::AdScene::Complete, InterstitialRow({I::Ironsource}, I::Ironsource)}});
  SetFill({Network::IronSource}, false);
  const int inits = LogCount("Ironsource initialize");
  const int loads = LogCount("Ironsource load hogya h  ");
  manager().ShowInterstitial(kAt);
  EXPECT_EQ(LogCount("showironsource interstitial "), 2);
  EXPECT_EQ(LogCount("Ironsource initialize"), inits + 1);
  // The attempt that got past the guard schedules the next load 3 s of real time later.
  Wait(2.9);
  // 2.9 s is just before the scheduled load and the further 0.2 s takes it past 3 s, so exactly
  // one load must fall in between.
  EXPECT_EQ(LogCount("Ironsource load hogya h  "), loads);
  Wait(0.2);
  EXPECT_EQ(LogCount("Ironsource load hogya h  "), loads + 1);
}

TEST_F(Mediation, WhileTheGuardIsSetNetworksWithNothingReadyDoNothingButReadyOnesShow) {
  Table({{P::AdScene::Complete, InterstitialRow({I::Admob, I::Ironsource, I::Orvane}, I::Ironsource)}});
  SetFill({Network::IronSource}, false);
  manager().ShowInterstitial(kAt);  // AdMob fails, IronSource stands in and fails: guard set
  const int tries = LogCount("showironsource interstitial ");
  const int inits = LogCount("Ironsource initialize");
  // Stays inside the half second, so the next two requests still meet the guard.
  Wait(0.2);
  manager().ShowInterstitial(kAt);  // IronSource, not ready, guard set: nothing at all
  // One more try is the request itself. A fallback attempt would have made it two, since
  // IronSource is also the fallback.
  EXPECT_EQ(LogCount("showironsource interstitial "), tries + 1);
  EXPECT_EQ(LogCount("Ironsource initialize"), inits);
  // The cursor moved from 1 to 2 although nothing was tried further, which is why the next request
  // reaches Orvane.
  EXPECT_EQ(Row(P::AdScene::Complete).interstitialAdCallIndex, 2);
  manager().ShowInterstitial(kAt);  // Orvane is ready: it shows despite the guard
  EXPECT_EQ(Shown(), (std::vector<std::pair<Network, AdKind>>{{Network::Orvane, AdKind::Interstitial}}));
  // Far less than half a second has passed, so the show cleared the guard, not its timer.
  EXPECT_FALSE(manager().failGuardSet());
}

TEST_F(Mediation, AGuardSetWhileTheGameIsPausedHoldsUntilGameTimeRuns) {
  Table({{P::AdScene::Pause, InterstitialRow({I::Admob}, I::None)}});
  Time::timeScale = 0;
  manager().ShowInterstitial(static_cast<int>(P::AdScene::Pause));
  // Wait counts real time, while the guard's timer counts game time, which stands still at time
  // scale 0. Six times the usual hold therefore changes nothing.
  Wait(3);
  EXPECT_TRUE(manager().failGuardSet());
  Time::timeScale = 1;
  Wait(0.6);
  EXPECT_FALSE(manager().failGuardSet());
}

TEST_F(Mediation, ApplovinNeverShows) {
  // Interstitial: logs, arms the guard for 0.5 s, neither reloads nor tries the fallback.
  Table({{P::AdScene::AppExit, InterstitialRow({I::Applovin}, I::Ironsource)},
         {P::AdScene::Rewarded, RewardedRow({R::Applovin, R::Orvane}, R::Orvane)}});
  manager().ShowInterstitial(static_cast<int>(P::AdScene::AppExit));
  // The second request falls within the guard's half second, so it leaves no further log line and
  // the count stays at 1.
  manager().ShowInterstitial(static_cast<int>(P::AdScene::AppExit));
  EXPECT_EQ(LogCount("Fail_Applovin"), 1);
  EXPECT_EQ(LogCount("showironsource interstitial "), 0);
  EXPECT_TRUE(manager().failGuardSet());
  Wait(0.6);
  EXPECT_FALSE(manager().failGuardSet());

  // Rewarded: false, the guard untouched, the cursor moves on.
  EXPECT_FALSE(manager().ShowRewardedVideo(kRewarded));
  // Unlike the interstitial above, a rewarded request for this network must leave the guard clear.
  // Its fallback Orvane is stocked but isn't used either.
  EXPECT_FALSE(manager().failGuardSet());
  EXPECT_EQ(Row(P::AdScene::Rewarded).rewardedAdCallIndex, 1);
  EXPECT_TRUE(net().Shows().empty());
}

TEST_F(Mediation, EmptyListsAndNoneEntriesServeNothing) {
  Table({{P::AdScene::Pause, InterstitialRow({I::None}, I::None)},
         {P::AdScene::Rewarded, RewardedRow({R::None}, R::Orvane)}});
  manager().ShowInterstitial(static_cast<int>(P::AdScene::Complete));  // empty row
  manager().ShowInterstitial(static_cast<int>(P::AdScene::Pause));
  EXPECT_FALSE(manager().ShowRewardedVideo(static_cast<int>(P::AdScene::Fail)));
  // Orvane is this row's fallback and has a video ready, so an empty result shows that a None
  // entry ends the request before any fallback.
  EXPECT_FALSE(manager().ShowRewardedVideo(kRewarded));
  EXPECT_FALSE(manager().failGuardSet());
  EXPECT_TRUE(net().Shows().empty());
}

TEST_F(Mediation, BannersFollowTheRowOnceTheViewsExist) {
  // The row helpers fill in interstitial or rewarded lists only, so a lambda builds the banner
  // row.
  Table({{P::AdScene::Mainmenu, [] {
            P row;
            row.bannerAd = P::BannerAdNetwork::Admob;
            return row;
          }()}});
  manager().ShowBanner(static_cast<int>(P::AdScene::Pause));  // bannerAd None
  manager().ShowBanner(static_cast<int>(P::AdScene::Mainmenu));
  Wait(1);
  // One record for two requests: the Pause row adds nothing.
  ASSERT_EQ(Shown(), (std::vector<std::pair<Network, AdKind>>{{Network::AdMob, AdKind::Banner}}));
  EXPECT_EQ(net().Shows()[0].extras, (std::map<std::string, std::string>{{"color_bg", "9B30FF"}}));
  EXPECT_FALSE(engine().inBackground());  // a banner never covers the game
  manager().HideBanner();
  manager().HideBigBanner();  // never shown: nothing happens
}

TEST_F(Mediation, BeforeConsentIsAnsweredNoNetworkIsReadyAndBannersDoNothing) {
  Restart();
  // SetUp stored showConsent as 1; writing 0 brings the question back at the next start.
  StoreThenRestart({{"showConsent", 0}});
  Table({{P::AdScene::Mainmenu, [] {
            P row = InterstitialRow({I::Orvane}, I::Ironsource);
            row.bannerAd = P::BannerAdNetwork::Admob;
            return row;
          }()}});
  manager().ShowInterstitial(0);
  manager().ShowBanner(0);
  Wait(2);
  EXPECT_FALSE(manager().holdsAdmobBanners());
  EXPECT_TRUE(net().Shows().empty());
}

}  // namespace

namespace {

TEST_F(Mediation, LoadingTheManagersSceneAgainKeepsTheOneManagerWithItsCursorsAndGuard) {
  Table({{P::AdScene::Complete, InterstitialRow({I::Admob, I::Orvane}, I::None)}});
  manager().ShowInterstitial(kAt);  // AdMob fails: guard set, cursor 1
  game::AdsManager* first = &manager();
  // The load brings a second manager with the scene. The two frames let it finish and let the
  // surplus manager go before the count is taken.
  engine::SceneManager::LoadScene(game::kStartSceneName);
  Frames(2);
  EXPECT_EQ(engine::FindObjectsOfType<game::AdsManager>().size(), 1u);
  EXPECT_EQ(&manager(), first);
  EXPECT_EQ(Row(P::AdScene::Complete).interstitialAdCallIndex, 1);
  // Two frames are well short of half a second, so a clear guard would mean that the state was
  // lost.
  EXPECT_TRUE(manager().failGuardSet());
}

}  // namespace
